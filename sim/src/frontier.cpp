#include "frontier/plan_rec.hpp"

namespace sim::frontier {

Result<std::optional<Plan>> Plan::from_world(const world::World& /*world*/) {
  return std::optional<Plan>{};
}

}  // namespace sim::frontier
