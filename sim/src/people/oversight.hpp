#pragma once
// Oversight.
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

namespace sim::people::oversight {

// The handling counts of the day.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::oversight
