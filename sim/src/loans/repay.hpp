#pragma once
// Paying back a house's vault loan.
#include <cstddef>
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

// Pays up to the amount (whole wen, at most the payer's coin) on the house's loan at that
// position: the interest owed first, then the balance; a loan with neither left is repaid.
// The wen paid. The vault keeps no tally of the interest it earns yet.
Result<std::int64_t> repay_from(const world::World& world, state::State& state,
                                derived::Derived& derived, ids::HouseIx house, std::size_t loan,
                                double amount, ids::Holder payer);

}  // namespace sim::loans
