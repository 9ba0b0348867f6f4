#pragma once
// The houses' working coin.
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

namespace sim::automation::coin {

// Closes the day's working coin of the houses.
Status close_working_coin(const world::World& world, state::State& state,
                          derived::Derived& derived);

}  // namespace sim::automation::coin
