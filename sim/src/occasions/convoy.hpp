#pragma once
// Occasions a house's convoy meets at a market. None is raised yet.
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

namespace sim::occasions::convoy {

// An occasion at the scales ("porters" or "broker"), or the failure of raising it.
Status scales(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::occasions::convoy
