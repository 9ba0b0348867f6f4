#pragma once
// The offices' saved record. Only the running total of the court's other-part spending is
// kept so far; the state holds it in its place so that the save layout stays in order.
#include <cstdint>

#include "save/codec.hpp"

namespace sim::offices {

struct Offices {
  std::int64_t other_spent = 0;  // the court's other-part spending, a running total
  SIM_FIELDS(other_spent)
  bool operator==(const Offices&) const = default;
};

}  // namespace sim::offices
