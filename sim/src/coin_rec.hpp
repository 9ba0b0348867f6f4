#pragma once
// The coin stock's saved record: the opening's market days and the yearly counts of coin
// worn, melted and gone abroad.
#include <cstdint>
#include <vector>

#include "save/codec.hpp"

namespace sim::coin {

// One closed coin year.
struct Year {
  std::int32_t year = 0;
  std::vector<std::int64_t> lost;    // per money area
  std::vector<std::int64_t> melted;  // per money area
  std::int64_t outflow = 0;
  SIM_FIELDS(year, lost, melted, outflow)
  bool operator==(const Year&) const = default;
};

// At most this many closed years are kept.
inline constexpr std::size_t kYearsKept = 60;

struct Coin {
  // Per market: days of its daily turnover its market row held at the opening. Empty
  // until the game opens; the monthly work waits for it.
  std::vector<double> market_days;
  std::vector<std::int64_t> lost;    // per money area, this year
  std::vector<std::int64_t> melted;  // per money area, this year
  std::int64_t outflow = 0;          // left the realm this year
  std::int32_t year = 0;
  std::vector<Year> years;  // oldest first
  SIM_FIELDS(market_days, lost, melted, outflow, year, years)
  bool operator==(const Coin&) const = default;

  bool open() const { return !market_days.empty(); }
};

}  // namespace sim::coin
