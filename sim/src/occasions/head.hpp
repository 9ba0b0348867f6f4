#pragma once
// The head's seat and its occasions.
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

namespace sim::occasions::head {

// The seat's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The seat's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::occasions::head
