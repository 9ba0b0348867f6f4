#pragma once
// Population movement.
#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::population {

// Opens the people of a new game: stocks, flows and refugee books per market.
void open(const world::World& world, state::State& state);

// A market's people over the year, the people now first.
struct Year {
  double now = 0;
};
// The people are not counted by market yet: the figure is NaN, which no view shows as
// a number.
Year pop_year(const state::State& state, ids::Mkt market);

// The population's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The population's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::population
