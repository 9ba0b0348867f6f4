#pragma once
// Goods of other houses carried aboard a house's convoy under letters.
#include <cstdint>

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

namespace sim::letters {

// The millionths of the good aboard the convoy that belong to other houses. No letter
// carries goods yet: 0.
ids::Qty others_aboard(const state::State& state, ids::HouseIx house, std::uint32_t convoy,
                       ids::Good good);

}  // namespace sim::letters
