#pragma once
// The house agency's accounting errors, which a trip quote holds a reserve against.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::agency {

// The largest accounting-error share of the agency settings when the house has a record
// in the agency table; 0 otherwise. No house has a record yet.
double reserve_share(const world::World& world, const state::State& state, ids::HouseIx house);

}  // namespace sim::agency
