#pragma once
// The border part of the world; none when the era has no border. Empty until the module is built.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::border {

struct BorderWorld {
  bool operator==(const BorderWorld&) const = default;

  static Result<std::optional<BorderWorld>> build(const world::World& world);
};

}  // namespace sim::border
