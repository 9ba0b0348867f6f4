#pragma once
// Population movement.
#include <vector>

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

namespace sim::population {

// Opens the people of a new game: stocks, flows and refugee books per market.
void open(const world::World& world, state::State& state);

// The population's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The population's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

// The people now of each market, in market order. The people are not kept yet: empty.
std::vector<double> people_now(const world::World& world, const state::State& state);

}  // namespace sim::population
