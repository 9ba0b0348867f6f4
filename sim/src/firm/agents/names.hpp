#pragma once
// The firm's agents by id. No agent is kept yet.
#include <cstdint>
#include <optional>
#include <string>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::firm::agents {

// The name of the agent with that id when he serves the house.
std::optional<std::string> name_serving(const state::State& state, ids::HouseIx house,
                                        std::uint32_t man);

}  // namespace sim::firm::agents
