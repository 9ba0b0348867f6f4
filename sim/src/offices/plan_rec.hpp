#pragma once
// The state offices' plan. Empty until the module is built: the default plan has no
// offices.
#include <cstddef>
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::offices {

struct Plan {
  bool operator==(const Plan&) const = default;

  // The number of offices, each of which takes two holder rows.
  std::size_t office_count() const { return 0; }

  // None when the era's fiscal part configures no offices.
  static Result<std::optional<Plan>> from_world(const world::World& world);
  // Fills the plan's dated receipt owners from the world's history entries.
  static Status date_owners(world::World& world);
};

}  // namespace sim::offices
