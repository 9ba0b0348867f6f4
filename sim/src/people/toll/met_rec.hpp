#pragma once
// One toll station a convoy met on its way, kept until the convoy reaches it.
#include <cstdint>
#include <string>
#include <variant>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::people::toll {

namespace met {
struct Spared {
  SIM_NO_FIELDS()
  bool operator==(const Spared&) const = default;
};
struct Paid {
  std::int64_t wen = 0;
  SIM_FIELDS(wen)
  bool operator==(const Paid&) const = default;
};
struct Held {
  double days = 0;
  SIM_FIELDS(days)
  bool operator==(const Held&) const = default;
};
}  // namespace met
using MetOutcome = std::variant<met::Spared, met::Paid, met::Held>;

struct Met {
  MetOutcome outcome;
  std::string clerk;  // the clerk's person key
  ids::Mkt market;    // the station
  SIM_FIELDS(outcome, clerk, market)
  bool operator==(const Met&) const = default;
};

}  // namespace sim::people::toll
