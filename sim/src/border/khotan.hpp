#pragma once
// The Khotan trade visits.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::border::khotan {

// Opens the visit when the world has the Khotan trade.
Status open(const world::World& world, state::State& state);

}  // namespace sim::border::khotan
