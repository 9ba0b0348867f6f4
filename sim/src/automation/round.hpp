#pragma once
// The automation's trade round as the orders change it.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::automation::round {

// The player's hand takes the convoy over: the round forgets the convoy's outward leg,
// its market and its sourcing, unless the sourcing was kept for a trip already begun. The
// house must be one of the state's.
void hand_over(sim::state::State& state, ids::HouseIx house, std::uint32_t convoy);

// The automation's move sent the convoy off today on the trip its sourcing was planned
// for: that sourcing is kept from the player's hand. The round keeps no planned trips yet.
void keep_sourcing(const world::World& world, sim::state::State& state, ids::HouseIx house,
                   std::uint32_t convoy);

}  // namespace sim::automation::round
