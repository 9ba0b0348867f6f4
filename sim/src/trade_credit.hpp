#pragma once
// Trade credit.
#include <cstdint>
#include <span>

#include "core/result.hpp"
#include "ids.hpp"
#include "movement_rec.hpp"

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

namespace sim::trade_credit {

// The trade credit owed to the party. No goods are sold on credit yet: 0.
double worth(const state::State& state, const trading_party::TradingParty& party);

// The trade credit's day for the merchants.
Status merchants_daily(const world::World& world, state::State& state, derived::Derived& derived);

// A seller visiting `market` collects the credit lots due to `holder` there; gives what was
// collected, wen. Nothing is lent on credit yet, so nothing is due.
Result<std::int64_t> collect_visit(const world::World& world, state::State& state,
                                   derived::Derived& derived, ids::Holder holder, ids::Mkt market,
                                   std::uint8_t mode);

}  // namespace sim::trade_credit

namespace sim::trade_credit::host {

// Tells the hosts at `market` that the seller `party` arrived with `cargo`. No host keeps
// sellers' goods yet, so it changes nothing.
void arrived(const world::World& world, state::State& state, ids::Holder party, ids::Mkt market,
             std::span<const movement::Load> cargo);

}  // namespace sim::trade_credit::host

namespace sim::trade_credit::shop {

// What the party's shops owe. No shop owes yet: 0.
std::int64_t owed(const state::State& state, const trading_party::TradingParty& party);

}  // namespace sim::trade_credit::shop
