#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::world {
struct World;
}

namespace sim::shiyi {

struct Shiyi {
  SIM_NO_FIELDS()
  bool operator==(const Shiyi&) const = default;

  // A new game's record: zeroed tables sized by the world, none without a trade bureau.
  static Shiyi make(const world::World& world);
};

}  // namespace sim::shiyi
