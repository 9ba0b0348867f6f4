#pragma once
// The labour market.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::labour {

// Opens the labour record of a new game and sets the day's wages.
Status open(const world::World& world, state::State& state);

}  // namespace sim::labour
