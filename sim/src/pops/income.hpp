#pragma once
// The income a class of a market receives beside its wages and sales.
#include <cstdint>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::pops {

// Adds `wen` to the income record of the class at the market. The classes keep no
// income record yet, so nothing is noted.
void add_income(state::State& state, ids::Mkt market, ids::Cls cls, std::int64_t wen);

}  // namespace sim::pops
