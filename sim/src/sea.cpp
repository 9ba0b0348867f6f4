#include "sea.hpp"
#include "sea/plan_rec.hpp"
#include "sea_rec.hpp"

namespace sim::sea {

Sea Sea::make(const world::World& /*world*/) { return {}; }

Plan Plan::from_world(const world::World& /*world*/) { return {}; }

Status year_step(const world::World&, state::State&, derived::Derived&) { return {}; }
Status state_sales_step(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::sea
