#pragma once
// The great missions.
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

namespace sim::missions::great {

// A mission's morning.
Status morning(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::missions::great
