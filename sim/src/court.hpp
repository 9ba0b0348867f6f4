#pragma once
// The court: its coin plan and its purchases.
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

// The price level of the capital the court last recorded; 1 is the base level. The court
// records none yet: 0.
double price_level(const state::State& state);

}  // namespace sim::court
