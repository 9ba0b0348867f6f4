#include "offices.hpp"
#include "offices/plan_rec.hpp"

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

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status markets_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::offices
