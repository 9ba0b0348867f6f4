#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::neutral {

struct Neutral {
  SIM_NO_FIELDS()
  bool operator==(const Neutral&) const = default;
};

}  // namespace sim::neutral
