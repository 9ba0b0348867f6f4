#pragma once
// The houses' firms: land, farms, crops and capital.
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

namespace sim::firm {

// The firms' yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The firms' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The firms' daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::firm
