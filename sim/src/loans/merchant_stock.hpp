#pragma once
// What of a merchant's stock no loan holds. No merchant stores are kept yet: none.
#include <cstdint>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::loans::merchants {

// Millionths of the good in the merchant's store that are not pledged.
ids::Qty free_stock(const state::State& state, ids::Id merchant, std::uint8_t store,
                    ids::Good good);

}  // namespace sim::loans::merchants
