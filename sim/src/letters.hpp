#pragma once
// Letters between houses.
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

namespace sim::letters {

// The letters' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The letters carried by the day's convoys.
Status convoys_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The letters' daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::letters
