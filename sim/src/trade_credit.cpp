#include "trade_credit.hpp"

namespace sim::trade_credit {

double worth(const state::State&, const trading_party::TradingParty&) { return 0; }

Status merchants_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

Result<std::int64_t> collect_visit(const world::World&, state::State&, derived::Derived&,
                                   ids::Holder, ids::Mkt, std::uint8_t) {
  return std::int64_t{0};
}

}  // namespace sim::trade_credit

namespace sim::trade_credit::host {

void arrived(const world::World&, state::State&, ids::Holder, ids::Mkt,
             std::span<const movement::Load>) {}

}  // namespace sim::trade_credit::host

namespace sim::trade_credit::shop {

std::int64_t owed(const state::State&, const trading_party::TradingParty&) { return 0; }

}  // namespace sim::trade_credit::shop
