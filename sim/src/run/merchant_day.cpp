#include "run/merchant_day.hpp"

#include <cmath>

#include "core/num.hpp"

namespace sim::run::merchant_day {

std::int32_t month_of(std::int32_t day) { return static_cast<std::int32_t>(floor_div(day, 30)); }
std::int32_t year_of(std::int32_t day) { return static_cast<std::int32_t>(floor_div(day, 360)); }

void Report::put_by(std::int32_t day, ids::Id key, std::uint8_t tier, std::uint64_t amount) {
  put_by_totals[key] += amount;
  months[month_of(day)].estate.at(tier) += static_cast<double>(amount);
}

void Report::county_sent(std::int32_t day, ids::Id key, std::uint8_t tier, std::int64_t amount) {
  auto it = county_sends.find(key);
  if (it == county_sends.end()) return;
  it->second.flag = 1;
  Returns& r = months[month_of(day)].returns.at(tier);
  r.count += 1;
  r.first += it->second.figure;
  r.second += amount;
}

void Report::arrival(std::int32_t day, ids::Mkt from, ids::Mkt to,
                     std::pair<std::uint32_t, std::uint32_t> pair, double value) {
  if (!(value > 0) || !std::isfinite(value)) return;
  const std::int32_t month = month_of(day);
  Route& route = routes[RouteKey{year_of(day), from, to}];
  route.pairs.insert(pair);
  for (Arrivals* a : {&months[month].arrivals, &route.arrivals, &route.months[month]}) {
    a->count += 1;
    if (value < 1) a->small += 1;
    a->value += value;
  }
}

double estate_gain(std::optional<Report>& report, std::int32_t day, std::uint8_t tier,
                   double amount) {
  if (report) report->months[month_of(day)].estate.at(tier) += amount;
  return amount;
}

}  // namespace sim::run::merchant_day
