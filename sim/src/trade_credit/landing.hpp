#pragma once
// What the buyers at a market can pay for goods landed there, and the trade-credit records
// a house's trade at a market touches. Nothing is sold on credit yet: a parcel sells at its
// whole curve value (g = 1, k = 0) for ready money, and no round, purchase or host is kept.
#include <cstdint>

#include "core/result.hpp"
#include "ids.hpp"
#include "market/curve_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::trade_credit {

// A parcel of q units sells for its curve value × 1 / (g + k·q), for ready money up to
// `cash`.
struct Landing {
  std::int64_t cash = 0;  // wen the market's buyers can pay now
  double g = 1;
  double k = 0;
  bool operator==(const Landing&) const = default;
};

Landing landing_terms(const world::World& world, const state::State& state,
                      const derived::Derived& derived, ids::Mkt market, ids::Good good);

// The largest part of `units` whose value (A(stock + u) − A(stock)) × base × factor /
// (k·u + g) `cash` covers: 40 halvings, floored to millionths.
double ready_units(const market::curve::Curve& curve, double stock, double base, double units,
                   double cash, double factor, double g, double k);

// Whether the house traded at the market within the recent window. No rounds are kept yet.
bool traded_recently(const world::World& world, const state::State& state, ids::HouseIx house,
                     ids::Mkt market);
// Records a purchase by the house at the market.
void note_purchase(const world::World& world, state::State& state, ids::HouseIx house,
                   ids::Mkt market);
// Notes a ready-money sale of `amount` wen at `share` of its curve value.
void note_ready(state::State& state, ids::Mkt market, std::int64_t amount, double share);
// Records the seller's trading round at the market.
void note_round(const world::World& world, state::State& state, ids::HouseIx house,
                ids::Mkt market);

}  // namespace sim::trade_credit

namespace sim::trade_credit::host {

// The host's commission and withholding on a sale paid through him; no host keeps
// sellers' goods yet, so nothing.
Result<std::int64_t> deduct(const world::World& world, state::State& state,
                            derived::Derived& derived, ids::HouseIx house, ids::Holder holder,
                            ids::Mkt market, ids::Good good, std::int64_t amount);

}  // namespace sim::trade_credit::host
