#pragma once
// The town connections' settings; none when the era has none. Empty until the module is built.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::connections {

struct Cfg {
  bool operator==(const Cfg&) const = default;

  static Result<std::optional<Cfg>> build(const world::World& world);
};

}  // namespace sim::connections
