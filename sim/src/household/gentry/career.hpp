#pragma once
// Official careers.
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

namespace sim::household::gentry::career {

// The official careers' day.
Status day(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::household::gentry::career
