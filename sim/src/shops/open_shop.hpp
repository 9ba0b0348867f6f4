#pragma once
// Opening a shop at a market.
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
namespace sim::orders {
struct Outcome;
}

namespace sim::shops {

// Opens the house's shop (a street rent) at the market. The shops are not kept yet: done,
// and nothing changes.
Result<orders::Outcome> open(const world::World& world, state::State& state,
                             derived::Derived& markets, ids::HouseIx house, ids::Mkt market);

}  // namespace sim::shops
