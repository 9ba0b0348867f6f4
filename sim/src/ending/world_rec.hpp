#pragma once
// The ending rules: titles and regions. Empty until the module is built.
#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::ending {

struct EndingWorld {
  bool operator==(const EndingWorld&) const = default;

  static Result<EndingWorld> build(const world::World& world);
};

}  // namespace sim::ending
