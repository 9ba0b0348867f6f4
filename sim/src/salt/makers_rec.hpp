#pragma once
// The salt makers' prices of the day, kept among the derived caches and carried over a
// save by the day carry.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::salt {

struct MakerRow {
  ids::Mkt market;
  std::array<double, 3> prices{};
  SIM_FIELDS(market, prices)
  bool operator==(const MakerRow&) const = default;
};

struct MakerPrices {
  std::optional<std::int32_t> day;  // the day they were made for; absent before the first
  std::vector<MakerRow> rows;
  SIM_FIELDS(day, rows)
  bool operator==(const MakerPrices&) const = default;
};

}  // namespace sim::salt
