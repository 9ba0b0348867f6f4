#pragma once
// The vault's lending to a house.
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
namespace sim::orders {
struct Outcome;
}

namespace sim::loans {

// The vault lends the amount to the house at the market against what the house pledges.
// The vault does not lend yet.
Result<sim::orders::Outcome> borrow_against(const world::World& world, state::State& state,
                                            derived::Derived& derived, ids::HouseIx house,
                                            ids::Mkt market, std::int64_t amount, bool pledge,
                                            ids::Good good);

}  // namespace sim::loans
