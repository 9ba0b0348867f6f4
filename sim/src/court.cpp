#include "court.hpp"
#include "court/plan_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::court {

Status open(const world::World& world, state::State& state) {
  // The mints' yearly casting is the court's mint budget.
  state.court.mint_budget = world.mint ? world.mint->total : 0.0;
  return {};
}
Status dealers_month(const world::World&, state::State&, derived::Derived&) { return {}; }
Status collect_tax(const world::World&, state::State&, derived::Derived&) { return {}; }
Status pay_bill(const world::World&, state::State&, derived::Derived&) { return {}; }
Status record(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::court

namespace sim::court {

Result<Plan> Plan::from_world(const world::World& /*world*/) { return Plan{}; }

Status post_offers(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::court
