#include "production.hpp"
#include "production/plan_rec.hpp"
#include "production_rec.hpp"

namespace sim::production {

Production Production::make(const world::World& /*world*/) { return {}; }

Plan Plan::from_world(const world::World& /*world*/) { return {}; }

Status markets_phase(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::production
