#pragma once
// The workshops' hands.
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

namespace sim::labour::workshops {

// The workshops' daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::labour::workshops
