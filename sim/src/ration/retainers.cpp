#include "ration/retainers_rec.hpp"

namespace sim::ration::retainers {

Result<Plan> Plan::from_world(const world::World& /*world*/) { return Plan{}; }

}  // namespace sim::ration::retainers
