#pragma once
// The labour market.
#include <map>
#include <string>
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

namespace sim::labour {

// Opens the labour record of a new game and sets the day's wages.
Status open(const world::World& world, state::State& state);

// The opening wage of every prefecture, from the era's built wage entries.
Result<std::vector<double>> opening_wages(const world::World& world,
                                          const std::map<std::string, double>& wages);

// Opens the labour market's day.
Status begin_day(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::labour
