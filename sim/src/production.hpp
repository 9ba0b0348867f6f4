#pragma once
// Production, rent and capacity.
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

namespace sim::production {

// Production and the classes' day at every market.
Status markets_phase(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::production
