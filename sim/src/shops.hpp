#pragma once
// Shops.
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

namespace sim::shops {

// The shops' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The shops' daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);
// Registers the shop guild's sales of the day.
Status register_sales(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::shops
