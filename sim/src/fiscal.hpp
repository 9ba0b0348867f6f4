#pragma once
// The fiscal plan and the court's purchases.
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

namespace sim::fiscal {

// The fiscal year's close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The fiscal month's close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The fiscal day's close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The fiscal purchases at the markets.
Status markets_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::fiscal
