#include "firm/hand_arrival.hpp"

#include "state.hpp"

namespace sim::firm::hands {
std::optional<std::int32_t> arrival(const state::State&, ids::HouseIx, std::uint32_t) {
  return std::nullopt;
}
}  // namespace sim::firm::hands
