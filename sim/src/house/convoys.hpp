#pragma once
// The houses' convoys: their road step, the travel of one convoy through one road hour,
// and the orders and standing routes they run when they come to rest.
#include <cstddef>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::house::convoys {

// How much of a water edge's risk becomes the chance of a wreck in one travel day: a sea
// edge (risk 7) loses about one laden convoy in eight on a 40-day voyage.
inline constexpr double kWreckScale = 0.0005;

// The houses' road step of one double-hour: every convoy on the road travels one road
// hour, and one that comes to rest runs its waiting orders and its standing route.
Status road(const world::World& world, state::State& state, derived::Derived& derived);

// One road hour of the house's convoy at position `convoy`, which must be on the road.
Status travel(const world::World& world, state::State& state, derived::Derived& derived,
              ids::HouseIx house, std::size_t convoy);

// Runs the waiting orders of a convoy at rest that may run where it stands; those that
// may not stay waiting, in their order.
Status run_pending(const world::World& world, state::State& state, derived::Derived& derived,
                   ids::HouseIx house, std::size_t convoy);

// One step of the convoy's standing route: trades at the stop where it stands, then sends
// it on to the next stop.
Status run_standing(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::HouseIx house, std::size_t convoy);

// Every convoy at rest, house by house and convoy by convoy: its waiting orders, then its
// standing route. Stops at the first failure.
Status at_markets(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::house::convoys
