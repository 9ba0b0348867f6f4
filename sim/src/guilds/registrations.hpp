#pragma once
// The guild registers a house's shops are entered in. No registers are kept yet.
#include <cstdint>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::guilds {

struct Registration {
  ids::Mkt town;
  std::uint16_t guild = 0;
};

std::vector<Registration> registrations(const world::World& world, const state::State& state,
                                        ids::HouseIx house);

}  // namespace sim::guilds
