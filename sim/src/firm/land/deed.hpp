#pragma once
// The deed of a ward plot that a foreign power's town may sell to a house.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::firm::land::deed {

// Whether the market lies under the local jurisdiction that the deed brings. The deed is
// not offered yet, so no market does.
bool local_jurisdiction(const world::World& world, const state::State& state, ids::Mkt market);

}  // namespace sim::firm::land::deed
