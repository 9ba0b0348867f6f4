#include "sea/storms/convoys.hpp"

namespace sim::sea::storms {

bool party_sheltered(const state::State&, std::uint64_t) { return false; }

std::vector<PartyHit> meet_party(state::State&, std::uint64_t, const movement::Trip&, ids::Mkt) {
  return {};
}

bool storm_waits(const world::World&, const state::State&, ids::HouseIx, std::uint32_t) {
  return false;
}

}  // namespace sim::sea::storms
