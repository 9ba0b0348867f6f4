#pragma once
// Relief reports and answers.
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

namespace sim::relief::report {

// The relief reports' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The relief answers' daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::relief::report
