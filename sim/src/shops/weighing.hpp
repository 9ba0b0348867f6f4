#pragma once
// The yearly weighing of a shop's trade: its markup, rent, wages and value held.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <boost/json/fwd.hpp>

#include "ids.hpp"
#include "trading_party.hpp"

namespace sim::state {
struct State;
}

namespace sim::shops::weighing {

struct Year {
  std::int64_t markup = 0;
  std::int64_t rent = 0;
  std::int64_t wages = 0;
  std::int64_t held = 0;
  double carry = 0;
  std::int32_t day = 0;

  // The year as the shop's view shows it. Not drawn yet: an empty object.
  boost::json::value view(ids::Mkt market, bool closed) const;
};

// A day's line: markup, rent, wages, value held.
using Line = std::array<std::int64_t, 4>;

// A shop's weighing under way: a year already fixed, or the lines of the days so far.
struct Record {
  std::optional<Year> fixed;
  std::vector<Line> lines;
};

// The party's shops' records, one per market where it keeps a shop, ascending by market.
// No shop is weighed yet: none.
std::vector<std::pair<ids::Mkt, const Record*>> open_of(const state::State& state,
                                                        const trading_party::TradingParty& party);
// The party's closed years, in the register's order. None are kept yet.
std::vector<std::pair<ids::Mkt, Year>> closed_of(const state::State& state,
                                                 const trading_party::TradingParty& party);

}  // namespace sim::shops::weighing
