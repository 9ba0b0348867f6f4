#pragma once
// Salt orders.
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

namespace sim::salt::orders {

// The day's salt orders.
Status orders_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::salt::orders
