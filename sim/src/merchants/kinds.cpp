#include "merchants/kinds.hpp"

namespace sim::merchants::kinds {

std::size_t planner_index(Planner p) {
  if (p.tag == kWholeAgent) return 0;
  return static_cast<std::size_t>((p.law + 1) * 3 + (p.risk + 1));
}

std::vector<Planner> planners(Tier tier, bool outside_pools) {
  if (tier == Tier::House) return {Planner{kWholeAgent, 0, 0}};
  if (outside_pools) return {Planner{kAxesPlanner, 0, 0}};
  std::vector<Planner> out;
  for (std::int8_t law = -1; law <= 1; ++law)
    for (std::int8_t risk = -1; risk <= 1; ++risk) out.push_back(Planner{kAxesPlanner, law, risk});
  return out;
}

Kind of(const world::World&, const state::State&, ids::Id, Planner) { return Kind{}; }

std::array<double, 9> on_road(const state::State&, const std::vector<ids::Id>&) { return {}; }

}  // namespace sim::merchants::kinds
