#include "caoyun.hpp"
#include "caoyun/plan_rec.hpp"

namespace sim::caoyun {

Result<std::optional<Plan>> Plan::from_world(const world::World& /*world*/) {
  return std::optional<Plan>{};
}

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::caoyun
