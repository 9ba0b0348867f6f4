#pragma once
// The ending of a game.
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

namespace sim::ending {

// The ending's monthly check.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::ending
