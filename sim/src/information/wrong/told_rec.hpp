#pragma once
// False reports told and kept during the day. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::information::wrong::told {

struct Kept {
  SIM_NO_FIELDS()
  bool operator==(const Kept&) const = default;
};

}  // namespace sim::information::wrong::told
