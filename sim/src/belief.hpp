#pragma once
// Beliefs.
#include <string_view>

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

namespace sim::belief {

// The officials note an unlawful act of the party at the market, caught or not. Nothing is
// remembered until the beliefs are built.
void act_done(const world::World& world, state::State& state,
              const trading_party::TradingParty& party, ids::Mkt market, std::string_view act,
              double weight, bool caught);

// Beliefs age by a month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::belief
