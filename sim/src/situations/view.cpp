#include "situations/view.hpp"

#include <boost/json.hpp>

namespace sim::situations::view {

boost::json::array for_house(const world::World&, const state::State&, ids::HouseIx) { return {}; }

}  // namespace sim::situations::view
