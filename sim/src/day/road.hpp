#pragma once
// The parties on the road that the day moves itself: the merchants' ventures, the border
// traders and the remittances, each by one double-hour of the road step, and the men
// arriving at their posts.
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

// The remittances in transit move by one double-hour; the offices keep or deliver each.
Status remittances(const world::World& world, state::State& state, derived::Derived& derived);

// Men who reached their posts this double-hour raise their arrival occasions for their
// houses.
Status arrivals(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::day::road
