#pragma once
// Commendations.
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

namespace sim::people::commendation {

// The new year's commendations.
Status new_year(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::commendation
