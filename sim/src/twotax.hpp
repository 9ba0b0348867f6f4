#pragma once
// The two-tax.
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

namespace sim::twotax {

// The two-tax's yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The two-tax's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The two-tax's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The two-tax's day at the markets.
Status markets_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::twotax
