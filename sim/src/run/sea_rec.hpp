#pragma once
// The sea crossings of a run. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::run::sea {

struct Crossings {
  SIM_NO_FIELDS()
  bool operator==(const Crossings&) const = default;
};

}  // namespace sim::run::sea
