#pragma once
// The two-tax readings' working record. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::twotax::readings {

struct Work {
  SIM_NO_FIELDS()
  bool operator==(const Work&) const = default;
};

}  // namespace sim::twotax::readings
