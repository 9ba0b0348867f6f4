#pragma once
// The state vouchers.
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

namespace sim::vouchers {

// Deals the vouchers among the local trading houses at the opening.
void deal(const world::World& world, state::State& state);

// The vouchers' month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::vouchers
