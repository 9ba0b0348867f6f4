#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::world {
struct World;
}

namespace sim::lending {

struct Lending {
  SIM_NO_FIELDS()
  bool operator==(const Lending&) const = default;

  // A new game's record: an empty loans table and zeroed tables sized by markets and classes.
  static Lending make(const world::World& world);
};

}  // namespace sim::lending
