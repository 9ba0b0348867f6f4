#include "trade_credit.hpp"

namespace sim::trade_credit {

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
