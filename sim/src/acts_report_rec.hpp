#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::acts_report {

struct Acts {
  SIM_NO_FIELDS()
  bool operator==(const Acts&) const = default;
};

}  // namespace sim::acts_report
