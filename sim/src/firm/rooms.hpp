#pragma once
// Warehouses the houses let to others.
#include <cstdint>

#include "core/result.hpp"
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
namespace sim::orders {
struct Outcome;
}

namespace sim::firm::leases {

// Whether the house has let its warehouse at the market to others. Nothing is let yet.
bool let_out(const state::State& state, ids::HouseIx house, ids::Mkt market);

}  // namespace sim::firm::leases
