#pragma once
// Rival households that may inform against a house in a town. No informers are kept
// yet: nobody informs.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people::informing {

struct TownChance {
  std::uint64_t count = 0;  // rival households at home in the town that may inform
  double chance = 0;        // their mean chance of informing; 0 when there are none
};

TownChance town_chance(const world::World& world, const state::State& state, ids::HouseIx house,
                       ids::Mkt town, double extra);

}  // namespace sim::people::informing
