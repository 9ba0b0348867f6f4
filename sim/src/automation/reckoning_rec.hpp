#pragma once
// The automation's reckoning; its empty value is the absent form. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::automation::reckoning {

struct Reckoning {
  SIM_NO_FIELDS()
  bool operator==(const Reckoning&) const = default;
};

}  // namespace sim::automation::reckoning
