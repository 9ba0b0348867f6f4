#pragma once
// Vault loans.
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

namespace sim::loans {

// The vault loans' month.
Status monthly_loans(const world::World& world, state::State& state, derived::Derived& derived);
// Vault loans that reach their term today.
Status due_loans(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::loans
