#pragma once
// Coin the houses keep on deposit with the vault: putting it in and taking it out.
#include <cstdint>

#include "core/result.hpp"
#include "ids.hpp"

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

// The coin the vault holds now; 0 when the state has no vault row.
std::int64_t vault_cash(const world::World& world, const state::State& state);
// What all houses have on deposit, held to the 64-bit range.
std::int64_t custody_claims(const state::State& state);

// Pays the amount, rounded half up and at most the house's coin, from the house to the
// vault and adds it to the house's deposit; the wen deposited.
Result<std::int64_t> deposit(const world::World& world, state::State& state,
                             derived::Derived& derived, ids::HouseIx house, double amount);
// Pays the amount, rounded half up and at most the house's deposit and the vault's coin,
// from the vault to the house and takes it off the deposit; the wen withdrawn.
Result<std::int64_t> withdraw(const world::World& world, state::State& state,
                              derived::Derived& derived, ids::HouseIx house, double amount);

}  // namespace sim::loans
