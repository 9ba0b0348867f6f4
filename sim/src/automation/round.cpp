#include "automation/round.hpp"

#include "state.hpp"

namespace sim::automation::round {

void hand_over(sim::state::State& state, ids::HouseIx house, std::uint32_t convoy) {
  TradeRound& r = state.houses[house].round;
  r.outward.erase(convoy);
  r.collecting.erase(convoy);
  if (auto it = r.sourcing.find(convoy); it != r.sourcing.end() && !it->second.held)
    r.sourcing.erase(it);
}

void keep_sourcing(const world::World&, sim::state::State&, ids::HouseIx, std::uint32_t) {}

}  // namespace sim::automation::round
