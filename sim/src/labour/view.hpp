#pragma once
// The labour at a house's workshops as the house record shows it.
#include <boost/json/fwd.hpp>
#include <cstdint>

#include "ids.hpp"
namespace sim::house {
struct Workshop;
}

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::labour::view {

// The hands at the house's workshop. Labour is not drawn per workshop yet: null.
boost::json::value workshop(const world::World& world, const state::State& state,
                            ids::HouseIx house, const house::Workshop& workshop);

}  // namespace sim::labour::view
