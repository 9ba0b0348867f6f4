#pragma once
// Beliefs.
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

namespace sim::belief {

// Beliefs age by a month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::belief
