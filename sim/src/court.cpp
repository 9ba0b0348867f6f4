#include "court.hpp"
#include "court/plan_rec.hpp"

namespace sim::court {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

}  // namespace sim::court

namespace sim::court {

Result<Plan> Plan::from_world(const world::World& /*world*/) { return Plan{}; }

Status post_offers(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::court
