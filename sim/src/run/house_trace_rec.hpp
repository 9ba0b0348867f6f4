#pragma once
// The trace of one house's automated decisions. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::run::house_trace {

struct Trace {
  SIM_NO_FIELDS()
  bool operator==(const Trace&) const = default;
};

}  // namespace sim::run::house_trace
