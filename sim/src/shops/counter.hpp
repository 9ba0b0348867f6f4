#pragma once
// The shops' counter sales.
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

namespace sim::shops::counter {

// Opens the counter sales of a new game.
void open(const world::World& world, state::State& state);

// Closes the counter sales of the day.
Status close_day(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::shops::counter
