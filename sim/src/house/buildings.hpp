#pragma once
// The upkeep of a house's buildings.
#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::house::buildings {

// Pays the month's upkeep of the house's buildings. The upkeep is not charged yet: nothing.
Status pay_upkeep(const world::World& world, state::State& state, ids::HouseIx house);

}  // namespace sim::house::buildings
