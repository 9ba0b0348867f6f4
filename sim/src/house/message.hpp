#pragma once
// The house's message log.
#include <string>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::house {

// Writes a message to the house's log. The log is not kept yet.
void message(state::State& state, ids::HouseIx house, std::string text);

}  // namespace sim::house
