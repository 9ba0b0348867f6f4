#pragma once
// The tribute grain plan; none when the era has none. Empty until the module is built.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::caoyun {

struct Plan {
  bool operator==(const Plan&) const = default;

  static Result<std::optional<Plan>> from_world(const world::World& world);
};

}  // namespace sim::caoyun
