#include "firm/hand_convoy.hpp"

namespace sim::firm::hands {

bool idle(const state::State&, ids::HouseIx, std::uint32_t) { return false; }

void lead(state::State&, ids::HouseIx, std::uint32_t, std::uint32_t) {}

}  // namespace sim::firm::hands
