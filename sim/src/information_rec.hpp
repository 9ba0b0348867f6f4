#pragma once
// Saved records of this module. Only the reckoning books are kept so far; the rest of
// the module is an empty seam until it is built.
#include "information/reckon_rec.hpp"
#include "save/codec.hpp"

namespace sim::information {

struct Information {
  reckon::Reckon reckon;
  SIM_FIELDS(reckon)
  bool operator==(const Information&) const = default;
};

}  // namespace sim::information
