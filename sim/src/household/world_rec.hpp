#pragma once
// The household part of the world: exams, capital, money unit, base year. Empty until the module is
// built.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::household {

struct HouseholdWorld {
  bool operator==(const HouseholdWorld&) const = default;

  static Result<std::optional<HouseholdWorld>> build(const world::World& world);
};

}  // namespace sim::household
