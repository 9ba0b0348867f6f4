#pragma once
// Coin at sea.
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

namespace sim::sea::coin {

// The sea merchants' coin of the day.
Status merchants_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::sea::coin
