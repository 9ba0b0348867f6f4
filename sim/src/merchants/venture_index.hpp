#pragma once
// The agents' ventures by agent, and what an agent has out on them. Ventures are not
// built yet: the index is empty and nothing is out.
#include <map>
#include <vector>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::merchants {

struct VentureIndex {
  std::map<ids::Id, std::vector<ids::Id>> of;  // agent → its ventures

  // The agent's ventures; empty when the index has none for this slot and generation.
  const std::vector<ids::Id>& ventures(ids::Id agent) const;

  // The index with the agents' rent holdings added. No rent holdings are kept yet: the
  // index as it is.
  VentureIndex with_rent(const state::State& state) const;
};

VentureIndex index(const state::State& state);

// The value an agent has out on these ventures (their purses and cargo), wen.
double out_on_ventures(const state::State& state, const std::vector<ids::Id>& ventures);

// The agent's estate in wen, as the realm's houses are ranked by it. The households'
// estates are not reckoned yet: 0.
double estate_of(const state::State& state, ids::Id agent, const VentureIndex& index);

}  // namespace sim::merchants
