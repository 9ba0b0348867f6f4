#pragma once
// Falls from favour.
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

namespace sim::people::fall {

// The day's falls.
Status day(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::fall
