#pragma once
// The non-player merchants' morning view of dearths. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::merchants::round {

struct DearthMorning {
  SIM_NO_FIELDS()
  bool operator==(const DearthMorning&) const = default;
};

}  // namespace sim::merchants::round
