#include "run/sea.hpp"

namespace sim::run::sea {

void Crossings::landed(std::int32_t year, ids::Mkt landing, ids::Mkt second, ids::Mkt third,
                       bool named, double first_figure, double second_figure) {
  CrossingYear& y = years[year];
  for (Tally* t : {&y.landings[landing], &y.by_second[second]}) {
    t->count += 1;
    t->first += first_figure;
    t->second += second_figure;
  }
  if (!named) return;
  Outcomes& o = y.outcomes[third];
  o.named += 1;
  if (third == landing) o.landed += 1;
}

void Crossings::arrived_abroad(std::int32_t year, ids::Mkt market, double first_figure,
                               double second_figure) {
  Tally& t = years[year].abroad[market];
  t.count += 1;
  t.first += first_figure;
  t.second += second_figure;
}

void Crossings::wrecked(std::int32_t year, ids::Mkt market) {
  years[year].outcomes[market].wrecks += 1;
}

void Crossings::foreign_coin_home(std::int32_t year, std::int64_t coin) {
  years[year].foreign_coin += coin;
}

}  // namespace sim::run::sea
