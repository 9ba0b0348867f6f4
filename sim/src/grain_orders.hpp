#pragma once
// Grain embargoes and price caps.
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

namespace sim::grain_orders {

// Ends the grain orders that ran out.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::grain_orders
