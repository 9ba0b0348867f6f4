#pragma once
// The monopoly year records.
#include "save/codec.hpp"

namespace sim::mono {

struct Mono {
  SIM_NO_FIELDS()
  bool operator==(const Mono&) const = default;
};

}  // namespace sim::mono
