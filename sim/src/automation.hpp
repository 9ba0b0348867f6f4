#pragma once
// House automation.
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

namespace sim::automation {

// The day's automation of the houses the player left to their stewards.
Status automate_houses(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::automation
