#pragma once
// The counties as markets.

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::counties {

// Opens the counties of a new game as markets: curves, expectations and coin shares.
void open(const world::World& world, state::State& state);

// Opens the counties as markets for the day.
void start_first_day(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::counties
