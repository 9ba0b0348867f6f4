#pragma once
// Requests in a dearth served by a house's sales.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::requests {

// The house sold `units` millionths of the good at the market.
void sold(const world::World& world, state::State& state, ids::HouseIx house, ids::Mkt market,
          ids::Good good, ids::Qty units);

}  // namespace sim::requests
