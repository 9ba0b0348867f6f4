#pragma once
// The history's working record. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::history {

struct Work {
  SIM_NO_FIELDS()
  bool operator==(const Work&) const = default;
};

}  // namespace sim::history
