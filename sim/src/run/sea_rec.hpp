#pragma once
// The sea crossings of a run, by sea year: landings, arrivals abroad and wrecks by market.
// A diagnostic of the run, never saved.
#include <cstdint>
#include <map>

#include "ids.hpp"

namespace sim::run::sea {

struct Tally {
  std::uint32_t count = 0;
  double first = 0;
  double second = 0;
  bool operator==(const Tally&) const = default;
};

struct Outcomes {
  std::uint32_t named = 0;   // landings that named the market as their third
  std::uint32_t landed = 0;  // of those, landed there too
  std::uint32_t wrecks = 0;
  bool operator==(const Outcomes&) const = default;
};

struct CrossingYear {
  std::map<ids::Mkt, Tally> landings;  // by landing market
  std::map<ids::Mkt, Tally> by_second;
  std::map<ids::Mkt, Tally> abroad;
  std::map<ids::Mkt, Outcomes> outcomes;
  std::map<ids::Mkt, std::int64_t> landed_sums;
  std::int64_t foreign_coin = 0;
  bool operator==(const CrossingYear&) const = default;
};

struct Crossings {
  std::map<std::int32_t, CrossingYear> years;  // by sea year
  bool operator==(const Crossings&) const = default;

  void landed(std::int32_t year, ids::Mkt landing, ids::Mkt second, ids::Mkt third, bool named,
              double first_figure, double second_figure);
  void arrived_abroad(std::int32_t year, ids::Mkt market, double first_figure,
                      double second_figure);
  void wrecked(std::int32_t year, ids::Mkt market);
  void foreign_coin_home(std::int32_t year, std::int64_t coin);
};

}  // namespace sim::run::sea
