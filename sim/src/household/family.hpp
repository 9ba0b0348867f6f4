#pragma once
// Family estates and the claims between houses.
#include <optional>
#include <string>
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::household::family {

// The house's family claims not marked off, less the claims on it. No claims are kept
// yet: 0.
std::int64_t claims_net(const state::State& state, ids::HouseIx house);

// The family register's record of a house.
struct HouseRecord {
  std::optional<std::uint32_t> gentry_since;  // present while the house is gentry
  std::uint8_t ever_gentry = 0;
  std::uint8_t took_gentry = 0;   // it took an offer of gentry standing
  std::uint8_t branch_took = 0;   // a branch took that standing and the house stayed merchants
  std::optional<std::uint32_t> clan_bride;  // the day a clanswoman married into the house
};
// The house's record. The register is not kept yet: none.
std::optional<HouseRecord> record(const state::State& state, ids::HouseIx house);

// The event that offers a house gentry standing; none while the era's family settings
// are not read.
std::optional<std::string> gentry_event(const world::World& world);

}  // namespace sim::household::family
