#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::world {
struct World;
}

namespace sim::production {

struct Production {
  SIM_NO_FIELDS()
  bool operator==(const Production&) const = default;

  // A new game's record: per market and good factors of 1, no weather or causes.
  static Production make(const world::World& world);
};

}  // namespace sim::production
