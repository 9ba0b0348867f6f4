#pragma once
// Word of the bandit bands passed on by travellers.
#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::bands {

// Every band active today whose word is known at `p` becomes known at `q`. Bands keep no
// word of themselves yet, so there is nothing to pass on.
void told(state::State& state, ids::Mkt p, ids::Mkt q);

}  // namespace sim::bands
