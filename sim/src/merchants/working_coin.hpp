#pragma once
// The merchants' working coin.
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

namespace sim::merchants::working_coin {

// Closes the day's working coin of the merchants.
Status close_day(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::merchants::working_coin
