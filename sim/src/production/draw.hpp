#pragma once
// The year's weather and bad harvests.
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

namespace sim::production::draw {

// Draws the year's weather and bad harvests.
Status draw(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::production::draw
