#pragma once
// Goods a house has left in custody.
#include <utility>
#include <vector>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::people::oversight {

// The (good, quantity) of every custody consignment the house owns, in key order. No
// consignment is kept yet, so none.
std::vector<std::pair<ids::Good, ids::Qty>> custody_of(const state::State& state,
                                                       ids::HouseIx house);

}  // namespace sim::people::oversight
