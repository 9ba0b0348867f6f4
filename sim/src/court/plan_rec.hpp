#pragma once
// The court's plan: garrisons, its bill and the fiscal other parts. Empty until the module is
// built.
#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::court {

struct Plan {
  bool operator==(const Plan&) const = default;

  static Result<Plan> from_world(const world::World& world);
};

}  // namespace sim::court
