#pragma once
// The non-player merchants.
#include <cstdint>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::merchants {

// Adds to an agent's operating gain when the holder is the estate holder of a live agent;
// any other holder is ignored.
void operating_gain(state::State& state, ids::Holder holder, double amount);

}  // namespace sim::merchants
