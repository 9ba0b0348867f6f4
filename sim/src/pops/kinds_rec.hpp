#pragma once
// The classes' dues of the day. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::pops::kinds {

struct Dues {
  SIM_NO_FIELDS()
  bool operator==(const Dues&) const = default;
};

}  // namespace sim::pops::kinds
