#pragma once
// Coin carried aboard a house's convoy for a voyage, and what it weighs.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::sea {

// The weight in jin of one wen of coin carried.
double jin_per_wen(const world::World& world);
// The coin (wen) in the purse registered for the house's convoy; 0 when none is. No purse
// is registered for a convoy yet.
std::int64_t coin_aboard(const state::State& state, ids::HouseIx house, std::uint32_t convoy);

}  // namespace sim::sea
