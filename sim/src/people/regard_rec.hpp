#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::people::regard {

struct Regard {
  SIM_NO_FIELDS()
  bool operator==(const Regard&) const = default;
};

}  // namespace sim::people::regard
