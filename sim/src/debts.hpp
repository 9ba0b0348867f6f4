#pragma once
// Debts, vault loans and the debt court.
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

namespace sim::debts {

// The debts' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::debts
