#pragma once
// A merchant planner's trade round, and the merchants' morning view of dearths.
#include <cstdint>
#include <vector>

#include "save/codec.hpp"

namespace sim::merchants::round {

// The twelve months of the year as a stop's month mask.
inline constexpr std::uint16_t kAllMonths = 0x0FFF;
// A round holds at most this many stops.
inline constexpr std::size_t kMostStops = 4;

struct Stop {
  std::uint16_t place = 0;
  std::uint16_t months = 0;  // 12-bit mask, bit m for month m
  std::uint8_t flag = 0;
  SIM_FIELDS(place, months, flag)
  bool operator==(const Stop&) const = default;
};

struct Round {
  std::vector<std::uint16_t> line;  // places; empty until the round is begun
  std::vector<Stop> stops;
  std::int32_t day = 0;  // the day the round began
  std::uint8_t flag = 0;
  SIM_FIELDS(line, stops, day, flag)
  bool operator==(const Round&) const = default;

  bool begun() const { return !line.empty(); }
};

struct DearthMorning {
  SIM_NO_FIELDS()
  bool operator==(const DearthMorning&) const = default;
};

}  // namespace sim::merchants::round
