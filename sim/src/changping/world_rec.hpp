#pragma once
// The ever-normal granaries' part of the world. Empty until the module is built.
#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::changping {

struct ChangpingWorld {
  bool operator==(const ChangpingWorld&) const = default;

  static Result<ChangpingWorld> build(const world::World& world);
};

}  // namespace sim::changping
