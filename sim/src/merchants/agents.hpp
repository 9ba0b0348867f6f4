#pragma once
// The non-player merchants' agents.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::merchants::agents {

// Opens the merchant agents of a new game and funds their estates.
Status open(const world::World& world, state::State& state);

}  // namespace sim::merchants::agents
