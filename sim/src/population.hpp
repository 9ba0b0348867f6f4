#pragma once
// Population movement.

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::population {

// Opens the people of a new game: stocks, flows and refugee books per market.
void open(const world::World& world, state::State& state);

}  // namespace sim::population
