#pragma once
// The court's saved record. Only the mint's figures and the month's tallies are kept so far.
#include <array>
#include <cstdint>

#include "save/codec.hpp"

namespace sim::court {

struct Court {
  double mint_budget = 0;            // wen a year
  std::int64_t copper_stock = 0;     // the mint's copper, millionths of a jin
  double inner_minted = 0;           // coin created for the inner treasury, a running sum
  std::int64_t minted = 0;           // coin created, two running totals kept alike
  std::int64_t minted_all = 0;
  double last_copper = 0;            // last month's copper casting, wen
  std::array<double, 4> month_tallies{};  // the court's four tallies of the month
  SIM_FIELDS(mint_budget, copper_stock, inner_minted, minted, minted_all, last_copper,
             month_tallies)
  bool operator==(const Court&) const = default;
};

}  // namespace sim::court
