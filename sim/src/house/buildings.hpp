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
namespace sim::derived {
struct Derived;
}

namespace sim::house::buildings {

// Pays the month's upkeep of the house's buildings to the towns they stand in: 1000 wen for
// a warehouse and 3000 for a branch on its own deed, 2000 for a workshop, running or not.
// A line the house cannot pay in full is paid as far as its purses reach. Fails with the
// first payment that fails; the lines before it stay paid.
Status pay_upkeep(const world::World& world, state::State& state, derived::Derived& derived,
                  ids::HouseIx house);

}  // namespace sim::house::buildings
