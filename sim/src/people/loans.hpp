#pragma once
// Loans to persons.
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

namespace sim::people::loans {

// The loans to persons' daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::loans
