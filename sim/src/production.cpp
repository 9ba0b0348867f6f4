#include "production/plan_rec.hpp"
#include "production_rec.hpp"

namespace sim::production {

Production Production::make(const world::World& /*world*/) { return {}; }

Plan Plan::from_world(const world::World& /*world*/) { return {}; }

}  // namespace sim::production
