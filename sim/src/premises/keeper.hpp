#pragma once
// Keepers of the premises.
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

namespace sim::premises::keeper {

// The keepers' year.
Status yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The keepers' day.
Status daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::premises::keeper
