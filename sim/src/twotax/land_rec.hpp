#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::twotax::land {

struct Book {
  SIM_NO_FIELDS()
  bool operator==(const Book&) const = default;
};

}  // namespace sim::twotax::land
