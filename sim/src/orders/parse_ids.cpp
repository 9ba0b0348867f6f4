// The names of houses and households as the state has them at the time of a parse.
#include <optional>

#include "merchants/household.hpp"
#include "orders/parse.hpp"
#include "state.hpp"

namespace sim::orders::protocol {

Ids Ids::state(const state::State& state) {
  Ids out;
  // A house is named by its id, the tag its convoys', kin's and loans' wire ids carry.
  out.houses.reserve(state.houses.list.size());
  for (const house::House& h : state.houses.list) out.houses.emplace_back(h.id);
  const ids::Slots& agents = state.merchants.agents;
  for (std::uint32_t slot = 0; slot < agents.size(); ++slot) {
    if (!agents.is_live(slot)) continue;
    const ids::Id agent{slot, agents.generations[slot]};
    if (const std::optional<merchants::household::Mark> mark =
            merchants::household::mark(state, agent))
      out.homes.push_back(Home{mark->number, agent.slot, agent.generation});
  }
  return out;
}

}  // namespace sim::orders::protocol
