#pragma once
// Events: the engine's day.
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

namespace sim::events {

// The day's events.
Status events_step(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::events
