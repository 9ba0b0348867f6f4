#pragma once
// Requests in a dearth.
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

namespace sim::requests {

// The day's requests in a dearth.
Status day(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::requests
