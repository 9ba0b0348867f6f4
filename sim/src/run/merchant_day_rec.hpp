#pragma once
// The non-player merchants' day report: their estates, sends and arrivals by month and by
// route. A diagnostic of the run, never saved.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "ids.hpp"
#include "run/venture_itinerary_rec.hpp"

namespace sim::run::merchant_day {

inline constexpr std::size_t kTiers = 5;

struct Returns {
  std::uint64_t count = 0;
  std::int64_t first = 0;
  std::int64_t second = 0;
  bool operator==(const Returns&) const = default;
};

// Arrivals of sellers and what their goods were worth.
struct Arrivals {
  std::uint64_t count = 0;
  std::uint64_t small = 0;  // worth less than 1
  double value = 0;
  bool operator==(const Arrivals&) const = default;
};

struct Month {
  std::array<double, kTiers> estate{};
  std::array<Returns, kTiers> returns{};
  Arrivals arrivals;
  bool operator==(const Month&) const = default;
};

// A send to a county market that the morning planned; counted once it happens.
struct CountySend {
  std::uint16_t figure = 0;
  std::uint8_t flag = 0;
  bool operator==(const CountySend&) const = default;
};

struct Route {
  std::set<std::pair<std::uint32_t, std::uint32_t>> pairs;
  Arrivals arrivals;
  std::map<std::int32_t, Arrivals> months;
  bool operator==(const Route&) const = default;
};

// (year, from market, to market)
using RouteKey = std::tuple<std::int32_t, ids::Mkt, ids::Mkt>;

std::int32_t month_of(std::int32_t day);
std::int32_t year_of(std::int32_t day);

struct Report {
  std::map<std::int32_t, Month> months;
  std::map<ids::Id, std::uint64_t> put_by_totals;
  std::map<ids::Id, CountySend> county_sends;
  std::map<RouteKey, Route> routes;
  std::optional<venture_itinerary::Report> itineraries;
  bool operator==(const Report&) const = default;

  // Goods a merchant of `tier` put by: to the key's total and the month's estate.
  void put_by(std::int32_t day, ids::Id key, std::uint8_t tier, std::uint64_t amount);
  // A planned county send happened: counted in the month's returns of `tier`.
  void county_sent(std::int32_t day, ids::Id key, std::uint8_t tier, std::int64_t amount);
  // A seller arrived with goods worth `value`: counted in the month and on the route.
  void arrival(std::int32_t day, ids::Mkt from, ids::Mkt to,
               std::pair<std::uint32_t, std::uint32_t> pair, double value);
};

// Adds to the month's estate of `tier` when the report is kept; gives the amount.
double estate_gain(std::optional<Report>& report, std::int32_t day, std::uint8_t tier,
                   double amount);

}  // namespace sim::run::merchant_day
