#pragma once
// The merchants' payroll.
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

namespace sim::premises::people {

// Accrues the merchants' payroll of the day.
Status accrue(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::premises::people
