#pragma once
// The guilds' part of the world; none when the era has no guilds. Empty until the module is built.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::guilds {

struct GuildWorld {
  bool operator==(const GuildWorld&) const = default;

  static Result<std::optional<GuildWorld>> build(const world::World& world);
};

}  // namespace sim::guilds
