#include "occasions/chronicle.hpp"

#include <boost/json.hpp>

namespace sim::occasions::chronicle {

boost::json::value view(const world::World&, const state::State&, ids::HouseIx) {
  return boost::json::array{};
}

}  // namespace sim::occasions::chronicle
