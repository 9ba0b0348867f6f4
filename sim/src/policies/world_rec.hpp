#pragma once
// The state policies' part of the world; none when the era has none. Empty until the module is
// built.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::policies {

struct PolicyWorld {
  bool operator==(const PolicyWorld&) const = default;

  static Result<std::optional<PolicyWorld>> build(const world::World& world);
};

}  // namespace sim::policies
