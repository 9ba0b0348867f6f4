#pragma once
// What the men can do.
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

namespace sim::people::capability {

// The men's practice grows by a month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::capability
