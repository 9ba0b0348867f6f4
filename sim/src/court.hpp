#pragma once
// The court: its coin plan and its purchases.
#include <cstdint>
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::court {

// Opens the court of a new game: the provisional coin plan and the court's vouchers.
Status open(const world::World& world, state::State& state);

// Posts the court's purchase offers of the day.
Status post_offers(const world::World& world, state::State& state, derived::Derived& derived);

// The capital dealers' dividends of the month.
Status dealers_month(const world::World& world, state::State& state, derived::Derived& derived);
// The court's monthly tax.
Status collect_tax(const world::World& world, state::State& state, derived::Derived& derived);
// Pays the court's bill of the month.
Status pay_bill(const world::World& world, state::State& state, derived::Derived& derived);
// The court's record of the month.
Status record(const world::World& world, state::State& state, derived::Derived& derived);

// The court's money as the realm is shown it: coin minted in all and this year, the mint's
// yearly figure, the price level, receipts and pay, and the price levels of its period
// records, oldest first. Only the mint's running total is kept yet; the rest reads 0 and
// no period is recorded.
struct Figures {
  std::int64_t minted = 0;
  std::int64_t minted_year = 0;
  double mint_per_year = 0;
  double price_level = 0;
  std::int64_t receipts = 0;
  std::int64_t pay = 0;
  std::vector<double> levels;
};
Figures figures(const world::World& world, const state::State& state);

// The price level of the capital the court last recorded; 1 is the base level. The court
// records none yet: 0.
double price_level(const state::State& state);

}  // namespace sim::court
