#pragma once
// Vault loans.
#include <cstdint>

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

// All vault loans outstanding, whole wen. The vault's book is not kept yet: 0.
std::int64_t loans_out(const state::State& state);

// The vault's monthly rate now, scaled by `factor`. Not kept yet: 0.
double vault_rate_now(const world::World& world, const state::State& state, double factor);

}  // namespace sim::loans
