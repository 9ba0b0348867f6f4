#pragma once
// The great houses' households.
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

namespace sim::household {

// The households' month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::household
