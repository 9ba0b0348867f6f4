#pragma once
// The salt monopoly's plan; none when the era has no salt trade. Empty until the module is built.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::salt {

struct SaltPlan {
  bool operator==(const SaltPlan&) const = default;

  static Result<std::optional<SaltPlan>> build(const world::World& world);
};

// Adds the county markets to the plan's destinations once the county roads are laid;
// nothing without a salt plan.
void add_county_destinations(world::World& world);

}  // namespace sim::salt
