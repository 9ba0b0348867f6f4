#pragma once
// Orders and the command queue.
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

namespace sim::orders {

// Applies the queued commands.
Status apply_commands(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::orders
