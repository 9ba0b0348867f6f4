#pragma once
// The houses' convoys.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::house::convoys {

// The houses' road step of one double-hour: pending orders, standing routes and the
// travel of every convoy.
Status road(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::house::convoys
