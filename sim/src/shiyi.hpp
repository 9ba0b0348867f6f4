#pragma once
// Pawnshops and the state trade bureau.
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

}  // namespace sim::shiyi
