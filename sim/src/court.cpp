#include "court.hpp"
#include "court/plan_rec.hpp"

namespace sim::court {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }
Status dealers_month(const world::World&, state::State&, derived::Derived&) { return {}; }
Status collect_tax(const world::World&, state::State&, derived::Derived&) { return {}; }
Status pay_bill(const world::World&, state::State&, derived::Derived&) { return {}; }
Status record(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::court

namespace sim::court {

Result<Plan> Plan::from_world(const world::World& /*world*/) { return Plan{}; }

Status post_offers(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::court
