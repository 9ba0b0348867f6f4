#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::world {
struct World;
}

namespace sim::sea {

struct Sea {
  SIM_NO_FIELDS()
  bool operator==(const Sea&) const = default;

  // A new game's record: the year's sea record: no voyages, loans or traders.
  static Sea make(const world::World& world);
};

}  // namespace sim::sea
