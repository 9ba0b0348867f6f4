#pragma once
// The non-player merchants' day report. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::run::merchant_day {

struct Report {
  SIM_NO_FIELDS()
  bool operator==(const Report&) const = default;
};

}  // namespace sim::run::merchant_day
