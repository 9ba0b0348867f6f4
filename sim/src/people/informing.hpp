#pragma once
// Informers.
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

namespace sim::people::informing {

// The informers' daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::informing
