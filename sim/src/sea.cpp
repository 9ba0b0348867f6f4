#include "sea/plan_rec.hpp"
#include "sea_rec.hpp"

namespace sim::sea {

Sea Sea::make(const world::World& /*world*/) { return {}; }

Plan Plan::from_world(const world::World& /*world*/) { return {}; }

}  // namespace sim::sea
