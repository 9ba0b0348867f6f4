#pragma once
// The house rent part of the world; none when the era has no house rent. Empty until the module is
// built.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::house_rent {

struct RentWorld {
  bool operator==(const RentWorld&) const = default;

  static Result<std::optional<RentWorld>> build(const world::World& world);
};

}  // namespace sim::house_rent
