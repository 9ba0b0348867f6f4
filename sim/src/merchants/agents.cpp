#include "merchants/agents.hpp"

namespace sim::merchants::agents {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

}  // namespace sim::merchants::agents
