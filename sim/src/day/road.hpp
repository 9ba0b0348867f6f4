#pragma once
// The non-player parties on the road: the merchants' ventures and the border traders, each
// moved by one double-hour of the road step.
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

namespace sim::day::road {

// The merchants' ventures on their way move by one double-hour.
Status ventures(const world::World& world, state::State& state, derived::Derived& derived);

// The border traders on their way move by one double-hour.
Status border_traders(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::day::road
