#include "people/oversight/custody_view.hpp"

#include <boost/json.hpp>

namespace sim::people::oversight::custody {

boost::json::value view(const world::World&, const state::State&, ids::HouseIx) {
  return boost::json::array{};
}

}  // namespace sim::people::oversight::custody
