#include "merchants/round.hpp"

#include "state.hpp"

namespace sim::merchants::round {

Round& round_mut(state::State& state, std::uint32_t slot, std::size_t planner) {
  auto& rounds = state.merchants.agent_rows.rounds;
  if (rounds.size() <= slot) rounds.resize(std::size_t{slot} + 1);
  auto& of_agent = rounds[slot];
  if (of_agent.size() <= planner) of_agent.resize(planner + 1);
  return of_agent[planner];
}

std::vector<std::uint16_t> line_of_home(const world::World&, const state::State&, ids::Id,
                                        kinds::Planner, ids::Mkt) {
  return {};
}

std::vector<std::uint16_t> country_of_planner(const world::World&, const state::State&, ids::Id,
                                              kinds::Planner) {
  return {};
}

std::optional<search::Trip> first_trip(const world::World&, const state::State&,
                                       derived::Derived&, search::Prep&, ids::Mkt, const Terms&,
                                       const Round&) {
  return std::nullopt;
}

Taken taken(const Round& round, const search::Trip&) { return Taken{round, {}}; }

}  // namespace sim::merchants::round
