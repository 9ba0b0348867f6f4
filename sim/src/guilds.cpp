#include "guilds_rec.hpp"
#include "guilds/world_rec.hpp"

namespace sim::guilds {

Guilds Guilds::make(const world::World& /*world*/) { return {}; }

}  // namespace sim::guilds

namespace sim::guilds {

Result<std::optional<GuildWorld>> GuildWorld::build(const world::World& /*world*/) {
  return std::optional<GuildWorld>{};
}

}  // namespace sim::guilds
