#pragma once
// The goods houses bought into their warehouses.
#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::premises {

// Notes units of the good bought into the house's warehouse at the market. The record is
// not kept yet: nothing.
void note_bought(state::State& state, ids::HouseIx house, ids::Mkt market, ids::Good good,
                 ids::Qty units);

}  // namespace sim::premises
