#pragma once
// The houses' leases of land and rooms.
#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::firm::leases {

// Whether the house holds its warehouse at the market on a lease. No lease is kept yet:
// never.
bool leased_warehouse(const state::State& state, ids::HouseIx house, ids::Mkt market);

}  // namespace sim::firm::leases
