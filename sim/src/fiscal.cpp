#include "fiscal/plan_rec.hpp"

namespace sim::fiscal {

Result<std::optional<Plan>> Plan::from_world(const world::World& /*world*/) {
  return std::optional<Plan>{};
}

}  // namespace sim::fiscal
