#pragma once
// The state trade bureau's part of the world. Empty until the module is built.
#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::shiyi {

struct ShiyiWorld {
  bool operator==(const ShiyiWorld&) const = default;

  static Result<ShiyiWorld> build(const world::World& world);
};

}  // namespace sim::shiyi
