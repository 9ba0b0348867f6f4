#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::world {
struct World;
}

namespace sim::guilds {

struct Guilds {
  SIM_NO_FIELDS()
  bool operator==(const Guilds&) const = default;

  // A new game's record: one empty register per guild kind and market, when the world has guilds.
  static Guilds make(const world::World& world);
};

}  // namespace sim::guilds
