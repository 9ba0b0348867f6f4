#pragma once
// The house agency's reviews.

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::agency::review {

// Opens the agency for every house of a new game.
void open(const world::World& world, state::State& state);

}  // namespace sim::agency::review
