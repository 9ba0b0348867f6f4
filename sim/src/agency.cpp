#include "agency.hpp"

namespace sim::agency {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

Status on_market_pay(const world::World&, state::State&, derived::Derived&, ids::Mkt,
                     ids::Holder, std::int64_t, ledger::Kind) {
  return {};
}

std::optional<std::vector<std::int64_t>> audits(const state::State&, ids::HouseIx) {
  return std::nullopt;
}

}  // namespace sim::agency
