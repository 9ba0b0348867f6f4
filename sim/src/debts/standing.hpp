#pragma once
// What the debt court and the debt record know of a house's credit.
#include "core/result.hpp"
#include <cstdint>
#include <vector>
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

namespace sim::debts::court {
// Whether the court has acted against the house and it still owes. No court acts yet.
bool owing(const state::State& state, ids::HouseIx house);

// Whether the house's debts exceed what it has while one of its debts is in default. Of
// the house's debts only its vault loans are kept yet.
bool insolvent(const world::World& world, const state::State& state,
               const derived::Derived& derived, ids::HouseIx house);
// Takes the house to the insolvency court. No court sits yet: nothing happens.
Status court(const world::World& world, state::State& state, derived::Derived& derived,
             ids::HouseIx house);

// A claim the court holds against a party.
struct Claim {
  std::uint32_t kind = 0;  // kind 0 is never paid at a bankruptcy
  std::uint64_t data = 0;  // the claim as the court names it
  std::int64_t amount = 0;  // wen
  std::uint8_t priority = 0;
};
// The claims against the house. No claims are kept yet: none.
std::vector<Claim> claims_on(const world::World& world, const state::State& state,
                             ids::HouseIx house);
// Pays `amount` wen on the claim. No claims are kept yet, so none can be paid.
Status pay_claim(const world::World& world, state::State& state, derived::Derived& derived,
                 ids::HouseIx house, const Claim& claim, std::int64_t amount);
}  // namespace sim::debts::court

namespace sim::debts::record {
// Whether a guarantor at the market knows the house. No guarantors are kept yet.
bool known(const state::State& state, ids::HouseIx house, ids::Mkt market);
// What the house owns in that town, in wen. Not reckoned yet: 0.
double property_in(const world::World& world, const state::State& state, ids::HouseIx house,
                   ids::Mkt market);
}  // namespace sim::debts::record
