#include "trade_credit/landing.hpp"

#include <cmath>

#include "state.hpp"
#include "world.hpp"

namespace sim::trade_credit {

Landing landing_terms(const world::World&, const state::State& state, const derived::Derived&,
                      ids::Mkt market, ids::Good) {
  if (market.i() >= state.holders.coin.size()) fatal("landing terms: a market without a holder row");
  return Landing{state.holders.coin[market.i()], 1, 0};
}

double ready_units(const market::curve::Curve& curve, double stock, double base, double units,
                   double cash, double factor, double g, double k) {
  const double a0 = curve.area(stock);
  const auto value = [&](double u) {
    return (curve.area(stock + u) - a0) * base * factor / (k * u + g);
  };
  double lo = 0;
  if (value(units) <= cash) {
    lo = units;
  } else {
    double hi = units;
    for (int i = 0; i < 40; ++i) {
      const double mid = (lo + hi) / 2;
      if (value(mid) <= cash)
        lo = mid;
      else
        hi = mid;
    }
  }
  return std::floor(lo * 1e6) / 1e6;
}

bool traded_recently(const world::World&, const state::State&, ids::HouseIx, ids::Mkt) {
  return false;
}
void note_purchase(const world::World&, state::State&, ids::HouseIx, ids::Mkt) {}
void note_ready(state::State&, ids::Mkt, std::int64_t, double) {}
void note_round(const world::World&, state::State&, ids::HouseIx, ids::Mkt) {}

}  // namespace sim::trade_credit

namespace sim::trade_credit::host {

Result<std::int64_t> deduct(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                            ids::Holder, ids::Mkt, ids::Good, std::int64_t) {
  return std::int64_t{0};
}

}  // namespace sim::trade_credit::host
