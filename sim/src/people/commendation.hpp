#pragma once
// Commendations.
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
namespace sim::trading_party {
struct TradingParty;
}

namespace sim::people::commendation {

// The party's costs of this year at the market, for the caller to add `amount` to; none
// when the amount is not above 0 or the party keeps no such cell. No costs are kept
// until the commendations are built.
double* costs(state::State& state, const trading_party::TradingParty& party, ids::Mkt market,
              double amount);

// The new year's commendations.
Status new_year(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::commendation
