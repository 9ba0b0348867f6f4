#pragma once
// The population classes of the markets.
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

namespace sim::pops {

// Opens the population classes of a new game: expected incomes, opening rent lots and
// the ages of their stocks.
void open(const world::World& world, state::State& state);

// Sizes every market's demand curves from the classes' expected spending at the opening.
void open_markets(const world::World& world, state::State& state);

// The classes' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::pops
