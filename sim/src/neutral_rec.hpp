#pragma once
// The neutral accounts: the state's holdings when their base was noted, the growth not
// yet minted and one yearly row of figures per money area.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "save/codec.hpp"

namespace sim::neutral {

inline constexpr std::size_t kColumns = 11;
using Row = std::array<std::int64_t, kColumns>;

struct Year {
  std::int32_t year = 0;  // game day ÷ 360 when the year opened
  std::vector<Row> rows;  // one per money area, grown as areas are written
  SIM_FIELDS(year, rows)
  bool operator==(const Year&) const = default;
};

struct Neutral {
  std::vector<std::pair<std::uint32_t, std::int64_t>> base_rows;  // (holder row, coin)
  std::vector<std::int64_t> noted_totals;
  std::vector<std::int64_t> pending;
  std::vector<std::int64_t> minted;
  std::vector<std::int64_t> snapshot;
  Year year;
  std::vector<Year> years;  // closed, oldest first
  std::int32_t noted = 0;
  std::int32_t noted_day = 0;
  SIM_FIELDS(base_rows, noted_totals, pending, minted, snapshot, year, years, noted, noted_day)
  bool operator==(const Neutral&) const = default;
};

}  // namespace sim::neutral
