#pragma once
// The rooms houses rent in the towns.
#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::firm::leases {

// Whether the house holds a lease at the market. No leases are kept yet.
bool holds(const state::State& state, ids::HouseIx house, ids::Mkt market);

}  // namespace sim::firm::leases
