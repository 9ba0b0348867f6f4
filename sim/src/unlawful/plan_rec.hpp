#pragma once
// The unlawful trade plan; none when the era has none. Empty until the module is built.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::unlawful {

struct Plan {
  bool operator==(const Plan&) const = default;

  static Result<std::optional<Plan>> build(const world::World& world);
};

}  // namespace sim::unlawful
