#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::pops {

struct Classes {
  SIM_NO_FIELDS()
  bool operator==(const Classes&) const = default;
};

}  // namespace sim::pops
