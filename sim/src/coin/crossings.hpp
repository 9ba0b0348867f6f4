#pragma once
// Coin the houses pay out at the border crossings' markets in the year. The coin record
// keeps no such total yet: it is not counted.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::coin {

// Whether the market is a border crossing's market.
bool crossing_market(const world::World& world, ids::Mkt market);
// Adds `amount` wen to the year's coin paid out at crossings.
void paid_at_crossing(state::State& state, std::int64_t amount);

}  // namespace sim::coin
