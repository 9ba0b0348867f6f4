#pragma once
// The storm settings of the sea, as the world holds them. Empty until the sea module is
// built; none when the era has no storms.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::sea::storms {

struct Cfg {
  bool operator==(const Cfg&) const = default;

  static Result<std::optional<Cfg>> build(const world::World& world);
};

}  // namespace sim::sea::storms
