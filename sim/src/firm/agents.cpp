#include "firm/agents.hpp"

namespace sim::firm::agents {

bool works_for(const state::State&, ids::HouseIx, std::uint32_t) { return false; }

}  // namespace sim::firm::agents
