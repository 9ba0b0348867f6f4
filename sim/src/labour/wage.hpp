#pragma once
// The day's labour wage at a market.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::labour {
// The labour wage at the market. The labour market's day wages are not kept yet: the
// opening wage of the market's prefecture, 0 where the world has none.
double wage(const world::World& world, const state::State& state, ids::Mkt market);
}  // namespace sim::labour
