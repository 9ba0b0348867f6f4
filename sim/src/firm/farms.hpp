#pragma once
// The great farms.

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::firm::farms {

// Opens the great-farm tender of a new game.
void open(const world::World& world, state::State& state);

}  // namespace sim::firm::farms
