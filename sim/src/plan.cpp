#include "plan.hpp"

namespace sim::plan {

Status automation_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

Status after_order(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                   const orders::Order&, const orders::Outcome&) {
  return {};
}

}  // namespace sim::plan
