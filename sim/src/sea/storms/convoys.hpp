#pragma once
// The storms at sea and the houses' convoys, which the storms know by a party key: the
// convoy id in the upper 32 bits, the house index shifted left 16 bits below it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::movement {
struct Trip;
}

namespace sim::sea::storms {

// Whether the party waits out a storm in port today. No convoy takes shelter yet.
bool party_sheltered(const state::State& state, std::uint64_t party);

// A storm a convoy met, and how many other ships it caught.
struct PartyHit {
  std::size_t storm = 0;
  std::uint32_t other_ships = 0;
};

// The storms of today that the party meets where its trip has reached (`at`, its last
// market). The storms do not reach convoys yet: none.
std::vector<PartyHit> meet_party(state::State& state, std::uint64_t party,
                                 const movement::Trip& trip, ids::Mkt at);

// Whether a storm event of the house is waiting for the house's answer bound to the convoy.
// No storm event is raised yet.
bool storm_waits(const world::World& world, const state::State& state, ids::HouseIx house,
                 std::uint32_t convoy);

}  // namespace sim::sea::storms
