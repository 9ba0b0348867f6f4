#pragma once
// One event of the houses' standing plans. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::plan {

struct Event {
  SIM_NO_FIELDS()
  bool operator==(const Event&) const = default;
};

}  // namespace sim::plan
