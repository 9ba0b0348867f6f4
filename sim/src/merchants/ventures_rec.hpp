#pragma once
// The ventures' own rows beside the merchants' venture slot table. Empty until the
// ventures are built.
#include "save/codec.hpp"

namespace sim::merchants {

struct VentureRows {
  SIM_NO_FIELDS()
  bool operator==(const VentureRows&) const = default;
};

}  // namespace sim::merchants
