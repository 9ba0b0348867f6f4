#include "missions/view.hpp"

#include <boost/json/value.hpp>

namespace sim::missions::view {

std::optional<boost::json::value> view(const world::World&, const state::State&, ids::HouseIx) {
  return std::nullopt;
}

}  // namespace sim::missions::view
