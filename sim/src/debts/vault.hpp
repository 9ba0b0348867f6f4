#pragma once
// What the vault reckons of a house when it lends: pledged goods, limits and room.
#include <cstdint>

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

namespace sim::debts::vault {

// The house's stock of the good in its warehouse at the market not pledged at the vault,
// in millionths. Nothing is pledged yet: the whole stock.
ids::Qty free(const state::State& state, ids::HouseIx house, ids::Mkt market, ids::Good good);
// What the vault values a lot of the good at, in wen. The vault values nothing yet: 0.
double lot_value(const world::World& world, const state::State& state, ids::Mkt market,
                 ids::Good good, ids::Qty qty);
// The most the vault lends the house at the market. It lends nothing yet: 0.
double limit_at(const world::World& world, const state::State& state, derived::Derived& derived,
                ids::HouseIx house, ids::Mkt market);
// The room the house's guarantors in that town still have. None yet: 0.
double town_room(const world::World& world, const state::State& state, ids::HouseIx house,
                 ids::Mkt market);

// The monthly rate the vault offers the house now. It lends nothing yet: 0.
double rate_now(const world::World& world, const state::State& state, derived::Derived& derived,
                ids::HouseIx house);

}  // namespace sim::debts::vault
