#pragma once
// The coin each population class of a market receives from the houses.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::pops::receipts {

// Adds wen received by the class at the market. The receipts are not kept yet.
void add(state::State& state, ids::Mkt market, std::size_t cls, std::int64_t wen);

}  // namespace sim::pops::receipts
