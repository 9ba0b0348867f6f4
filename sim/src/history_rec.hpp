#pragma once
// The era's dated history in the state. Only what the save's fitting and the derived
// caches read is here yet; the history module adds the rest in their places.
#include <cstdint>
#include <optional>
#include <vector>

#include "save/codec.hpp"

namespace sim::history {

// The modifiers folded for one day.
struct Today {
  std::int32_t day = 0;
  std::vector<std::uint8_t> war_flags;  // per market: 1 war, 2 raids, 4 refugees
  SIM_FIELDS(day, war_flags)
  bool operator==(const Today&) const = default;
};

struct History {
  // Per plan entry, the day it fired; grown to the plan's entry count when one fires.
  std::vector<std::optional<std::int32_t>> fired_on;
  Today today;
  SIM_FIELDS(fired_on, today)
  bool operator==(const History&) const = default;
};

}  // namespace sim::history
