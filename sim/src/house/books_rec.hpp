#pragma once
// A house's ledger by book purpose, month by month and day by day, and its trade books.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::house::books {

// The book purposes; income and spending hold one sum per purpose.
inline constexpr std::size_t kPurposes = 34;

struct LedgerMonth {
  std::int32_t month = 0;  // day / 30, rounded down
  std::vector<std::int64_t> income;
  std::vector<std::int64_t> spending;
  SIM_FIELDS(month, income, spending)
  bool operator==(const LedgerMonth&) const = default;
};

struct DayBook {
  std::int32_t day = 0;
  std::vector<std::int64_t> income;
  std::vector<std::int64_t> spending;
  SIM_FIELDS(day, income, spending)
  bool operator==(const DayBook&) const = default;
};

struct ConvoyLine {
  std::uint32_t convoy = 0;
  std::int64_t sales = 0;
  std::int64_t cost = 0;
  std::int64_t expenses = 0;
  SIM_FIELDS(convoy, sales, cost, expenses)
  bool operator==(const ConvoyLine&) const = default;
};

// A standing route's line, named by its stops; convoys without one share the empty list.
struct RouteLine {
  std::vector<ids::Mkt> towns;
  std::int64_t sales = 0;
  std::int64_t cost = 0;
  std::int64_t expenses = 0;
  SIM_FIELDS(towns, sales, cost, expenses)
  bool operator==(const RouteLine&) const = default;
};

struct MarketTrade {
  std::int64_t sales = 0;
  std::int64_t purchases = 0;
  SIM_FIELDS(sales, purchases)
  bool operator==(const MarketTrade&) const = default;
};

struct BranchMonth {
  std::int64_t sales = 0;
  std::int64_t purchases = 0;
  std::int64_t hands = 0;
  std::int64_t unpaid = 0;
  std::vector<std::array<std::int64_t, 4>> months;  // closed months, oldest first
  SIM_FIELDS(sales, purchases, hands, unpaid, months)
  bool operator==(const BranchMonth&) const = default;
};

struct Books {
  std::vector<DayBook> days;  // the last 30 days, oldest first
  std::vector<ConvoyLine> convoys;
  std::vector<RouteLine> routes;
  std::map<ids::Mkt, MarketTrade> markets;
  std::map<std::pair<std::int32_t, ids::Mkt>, std::int64_t> annual;  // (year, market)
  std::map<ids::Mkt, BranchMonth> branch_months;
  SIM_FIELDS(days, convoys, routes, markets, annual, branch_months)
  bool operator==(const Books&) const = default;
};

}  // namespace sim::house::books
