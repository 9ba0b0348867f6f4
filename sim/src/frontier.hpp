#pragma once
// Frontier supply.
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

namespace sim::frontier {

// The frontier's yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The frontier's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The frontier's day at the markets.
Status markets_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::frontier
