#pragma once
// The goods each market takes in from elsewhere.
#include <cstdint>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::pops::imports {

// Notes `qty` of the good brought from `from` to `to` and sold there for `paid` wen.
// Nothing is kept until the imports are built.
void note(state::State& state, ids::Mkt from, ids::Mkt to, ids::Good good, std::int64_t paid,
          ids::Qty qty);

}  // namespace sim::pops::imports
