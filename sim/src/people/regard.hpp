#pragma once
// Regard.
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

namespace sim::people::regard {

// The regard's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::regard
