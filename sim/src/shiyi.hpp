#pragma once
// Pawnshops and the state trade bureau.
#include <vector>
#include <cstdint>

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

namespace sim::shiyi {

// Both amounts the house owes on each of its loans from the trade bureau, summed. The
// bureau lends nothing yet: 0.
std::int64_t owed_by(const state::State& state, ids::HouseIx house);

// The trade bureau's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The trade bureau's day at the markets.
Status markets_daily(const world::World& world, state::State& state, derived::Derived& derived);

// What the house owes on each of its trade-bureau loans, by loan position. The bureau
// lends nothing yet: none.
std::vector<std::int64_t> loans_to(const state::State& state, ids::HouseIx house);
// Repays that much of the house's trade-bureau loan at that position. The bureau lends
// nothing yet, so there is no loan to repay.
Status repay(const world::World& world, state::State& state, derived::Derived& derived,
             ids::HouseIx house, std::size_t loan, double amount);

}  // namespace sim::shiyi
