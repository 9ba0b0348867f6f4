#pragma once
// The storm settings of the sea, as the world holds them; none when the era has no storms.
// The era's storm block is not read yet, so the settings stay none.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::sea::storms {

struct Cfg {
  double delay = 0;  // days a ship that threw cargo over stays in port
  bool operator==(const Cfg&) const = default;

  static Result<std::optional<Cfg>> build(const world::World& world);
};

}  // namespace sim::sea::storms
