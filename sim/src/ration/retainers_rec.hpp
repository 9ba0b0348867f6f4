#pragma once
// The retainers' ration plan. Empty until the module is built.
#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::ration::retainers {

struct Plan {
  bool operator==(const Plan&) const = default;

  static Result<Plan> from_world(const world::World& world);
};

}  // namespace sim::ration::retainers
