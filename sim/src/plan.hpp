#pragma once
// House plans.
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

namespace sim::plan {

// The house plans' automation of the day.
Status automation_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The house plans' daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::plan
