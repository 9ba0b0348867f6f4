#include "firm/placements.hpp"

namespace sim::firm {

std::vector<Placement> placements(const state::State&) { return {}; }

std::optional<Hand> hand_of(const state::State&, ids::HouseIx, std::uint32_t) {
  return std::nullopt;
}

}  // namespace sim::firm
