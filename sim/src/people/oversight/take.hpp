#pragma once
// What a house's own man keeps back of the payments he makes for it.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people::oversight {

// The share of a market payment that the house's man (a kin id) takes for himself. His
// lines toward the house are not kept yet, so he takes nothing.
double hand_take(const world::World& world, const state::State& state, ids::HouseIx house,
                 std::uint32_t man);

}  // namespace sim::people::oversight
