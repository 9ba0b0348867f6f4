#pragma once
// The rate at which a house weighs its decisions.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::trading_party {

// The house's decision rate (a monthly rate). The houses' decision terms are not reckoned
// yet: 0.
double house_rate(const world::World& world, const state::State& state, ids::HouseIx house);

}  // namespace sim::trading_party
