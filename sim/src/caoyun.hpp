#pragma once
// Tribute grain transport.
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

namespace sim::caoyun {

// The tribute grain's yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The tribute grain's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The tribute grain's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::caoyun
