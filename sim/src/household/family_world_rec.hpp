#pragma once
// The family estates' part of the world. Empty until the module is built.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::household::family {

struct FamilyWorld {
  bool operator==(const FamilyWorld&) const = default;

  static Result<std::optional<FamilyWorld>> build(const world::World& world);
};

}  // namespace sim::household::family
