#pragma once
// The counties as markets.

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::counties {

// Opens the counties of a new game as markets: curves, expectations and coin shares.
void open(const world::World& world, state::State& state);

}  // namespace sim::counties
