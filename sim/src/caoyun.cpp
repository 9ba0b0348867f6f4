#include "caoyun/plan_rec.hpp"

namespace sim::caoyun {

Result<std::optional<Plan>> Plan::from_world(const world::World& /*world*/) {
  return std::optional<Plan>{};
}

}  // namespace sim::caoyun
