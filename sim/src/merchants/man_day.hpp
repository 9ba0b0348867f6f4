#pragma once
// What an agent's men cost a day. Not built yet.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::merchants::man_day {

// The daily cost of an agent's men at home, wen. Not built yet: 0.
double at_home(const world::World& world, const state::State& state, ids::Id agent);

}  // namespace sim::merchants::man_day
