#pragma once
// The work of the day's two turning points that the tick does itself: at midnight, before and
// after the day count rises; in the morning, before and after the hour-3 day parts.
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

namespace sim::day::turn {

// Midnight, before the day count rises: who rears each child of the houses run by a player
// or an outside agent, recorded with the day on which the rearer changed.
void rearers(const world::World& world, state::State& state);

// Midnight, after the day count rises: the dated border windows open or close by the dated
// day.
void border_windows(const world::World& world, state::State& state);

// Morning, before the history is folded: the land bought since the last morning by border
// traders and private purses is conveyed into the tax register, as far as there is room.
Status convey_land(const world::World& world, state::State& state, derived::Derived& derived);

// Morning, after the hour-3 day parts: every convoy standing at a market runs its pending
// orders, then its standing route.
Status convoys_at_markets(const world::World& world, state::State& state,
                          derived::Derived& derived);

}  // namespace sim::day::turn
