#pragma once
// The producers' capacity.

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::capacity {

// Opens the producers' capacity of a new game.
void open(const world::World& world, state::State& state);

}  // namespace sim::capacity
