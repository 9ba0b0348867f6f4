#pragma once
// The premises' stores.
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

namespace sim::premises::hold {

// The stores' monthly grain loss.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The premises' day for the merchants.
Status merchants_daily(const world::World& world, state::State& state, derived::Derived& derived);
// Rolls the stores' year when the calendar year changed.
Status roll_year(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::premises::hold
