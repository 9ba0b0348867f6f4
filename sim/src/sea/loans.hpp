#pragma once
// Sea loans.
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

namespace sim::sea::loans {

// The sea loans' month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::sea::loans
