#pragma once
// The price a house believes a good fetches at a market. No house knowledge is kept yet:
// it knows no price.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::information {

double known_price(const world::World& world, const state::State& state, ids::HouseIx house,
                   ids::Mkt market, ids::Good good);

}  // namespace sim::information
