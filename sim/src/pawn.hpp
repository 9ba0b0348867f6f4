#pragma once
// The pawnshops.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::pawn {

// What the house's pawnshops are worth. No pawnshop is kept yet: 0.
double pawnshops_value(const world::World& world, const state::State& state, ids::HouseIx house);

}  // namespace sim::pawn
