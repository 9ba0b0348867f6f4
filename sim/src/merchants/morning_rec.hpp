#pragma once
// A deciding worker's scratch copy. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::merchants::morning {

struct Scratch {
  SIM_NO_FIELDS()
  bool operator==(const Scratch&) const = default;
};

}  // namespace sim::merchants::morning
