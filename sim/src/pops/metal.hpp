#pragma once
// The households' metal hoards.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::pops::metal {

// Opens the hoards from the opening day's purchases.
Status open(const world::World& world, state::State& state);

}  // namespace sim::pops::metal
