#pragma once
// Patrons.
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

namespace sim::people::patrons {

// The followed officials' day.
Status day(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::patrons
