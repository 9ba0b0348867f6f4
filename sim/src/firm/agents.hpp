#pragma once
// The guild agents who work a house's placed capital.
#include <cstdint>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::firm::agents {

// Whether the man is an agent working the house's capital. The agents are not kept yet:
// never.
bool works_for(const state::State& state, ids::HouseIx house, std::uint32_t man);

}  // namespace sim::firm::agents
