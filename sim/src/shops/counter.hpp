#pragma once
// The shops' counter sales.

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::shops::counter {

// Opens the counter sales of a new game.
void open(const world::World& world, state::State& state);

}  // namespace sim::shops::counter
