#pragma once
// Salt laid up.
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

namespace sim::salt::laid {

// The laid salt's monthly close.
Status close_month(const world::World& world, state::State& state, derived::Derived& derived);
// The day's sales of laid salt.
Status sell_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::salt::laid
