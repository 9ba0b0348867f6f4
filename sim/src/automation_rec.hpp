#pragma once
// An automated house's scratch copy lent to a worker. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::automation {

struct Scratch {
  SIM_NO_FIELDS()
  bool operator==(const Scratch&) const = default;
};

}  // namespace sim::automation
