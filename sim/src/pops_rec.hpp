#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::world {
struct World;
}

namespace sim::pops {

struct Classes {
  SIM_NO_FIELDS()
  bool operator==(const Classes&) const = default;

  // A new game's record: sized by markets and classes.
  static Classes make(const world::World& world);
};

}  // namespace sim::pops
