#include "firm/hands.hpp"

namespace sim::firm::hands {

bool is_hand(const state::State&, ids::HouseIx, std::uint32_t) { return false; }

}  // namespace sim::firm::hands
