#include "twotax/plan_rec.hpp"

namespace sim::twotax {

Result<std::optional<Plan>> Plan::from_world(
    const world::World& /*world*/, const std::optional<json::RawText>& /*counties*/) {
  return std::optional<Plan>{};
}

}  // namespace sim::twotax
