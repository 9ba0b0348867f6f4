#pragma once
// House plans.
#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::orders {
struct Order;
struct Outcome;
}

namespace sim::plan {

// The house plans' automation of the day.
Status automation_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The house plans' daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

// Records an order that ran against the house plan. The plans keep no record of orders
// yet.
Status after_order(const world::World& world, state::State& state, derived::Derived& derived,
                   ids::HouseIx house, const orders::Order& order, const orders::Outcome& outcome);

}  // namespace sim::plan
