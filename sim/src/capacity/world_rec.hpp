#pragma once
// The producers' capacity part of the world. Empty until the module is built.
#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::capacity {

struct CapacityWorld {
  bool operator==(const CapacityWorld&) const = default;

  static Result<CapacityWorld> build(const world::World& world);
};

}  // namespace sim::capacity
