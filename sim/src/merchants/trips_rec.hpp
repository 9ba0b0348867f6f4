#pragma once
// One logged trip of a non-player merchant. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::merchants {

struct TripRecord {
  SIM_NO_FIELDS()
  bool operator==(const TripRecord&) const = default;
};

}  // namespace sim::merchants
