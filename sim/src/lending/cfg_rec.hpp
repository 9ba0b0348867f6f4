#pragma once
// The household credit part of the world. Empty until the module is built.
#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::lending::cfg {

struct LendWorld {
  bool operator==(const LendWorld&) const = default;

  static Result<LendWorld> build(const world::World& world);
};

}  // namespace sim::lending::cfg
