#pragma once
// The guilds.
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

namespace sim::guilds {

// The guilds' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The guilds' daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::guilds
