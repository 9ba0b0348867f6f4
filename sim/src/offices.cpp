#include "offices.hpp"

#include "derived.hpp"
#include "ledger.hpp"
#include "market/trade.hpp"
#include "money_areas/exchange.hpp"
#include "offices/plan_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::offices {

void on_pay(state::State&, std::optional<ids::Holder>, std::optional<ids::Holder>, std::int64_t,
            ledger::Kind) {
  // Filled when the offices' accounts are built.
}

}  // namespace sim::offices

namespace sim::offices {

Result<std::optional<Plan>> Plan::from_world(const world::World& /*world*/) {
  return std::optional<Plan>{};
}

Status Plan::date_owners(world::World& /*world*/) { return {}; }

Result<std::int64_t> pay_receipt(const world::World& world, state::State& state,
                                 derived::Derived& derived, ids::Holder payer, ids::Mkt market,
                                 double amount, ledger::Kind kind) {
  if (!(amount >= 1)) return 0;
  const ids::Holder payee{world.office_count > 0 ? world.office_rows_from
                                                 : world.holder_layout.treasury};
  const ids::Area area =
      market.i() < world.area_of_market.size() ? world.area_of_market[market.i()] : ids::Area{0};
  SIM_TRY(const std::int64_t available,
          money_areas::exchange::fund_payment(state, derived.accounts, payer, area, amount));
  if (available <= 0) return 0;
  return market::pay_market(world, state, derived, market, payer,
                            static_cast<double>(available), payee, kind, std::nullopt);
}

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status markets_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

std::int64_t voucher_money(const state::State&) { return 0; }

}  // namespace sim::offices
