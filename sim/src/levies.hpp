#pragma once
// Levies, fees and service dues.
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

namespace sim::levies {

// The levies' yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The levies' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::levies
