#pragma once
// The day's known-price records of the deciding parties. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::information::records {

struct Records {
  SIM_NO_FIELDS()
  bool operator==(const Records&) const = default;
};

}  // namespace sim::information::records
