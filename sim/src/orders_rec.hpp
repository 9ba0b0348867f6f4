#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::orders {

struct Command {
  SIM_NO_FIELDS()
  bool operator==(const Command&) const = default;
};

// One order applied during the day.
struct Applied {
  SIM_NO_FIELDS()
  bool operator==(const Applied&) const = default;
};

}  // namespace sim::orders
