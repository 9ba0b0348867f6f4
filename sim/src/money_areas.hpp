#pragma once
// The money areas' opening. The records are in money_areas_rec.hpp.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::money_areas::paper {

// Opens the paper money of each money area; fails when the world's money configuration
// does not read.
Status open(const world::World& world, state::State& state);

}  // namespace sim::money_areas::paper
