#pragma once
// What the debt court and the debt record know of a house's credit.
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
}  // namespace sim::debts::court

namespace sim::debts::record {
// Whether a guarantor at the market knows the house. No guarantors are kept yet.
bool known(const state::State& state, ids::HouseIx house, ids::Mkt market);
// What the house owns in that town, in wen. Not reckoned yet: 0.
double property_in(const world::World& world, const state::State& state, ids::HouseIx house,
                   ids::Mkt market);
}  // namespace sim::debts::record
