#include "guilds_rec.hpp"

namespace sim::guilds {

Guilds Guilds::make(const world::World& /*world*/) { return {}; }

}  // namespace sim::guilds
