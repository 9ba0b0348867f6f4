#pragma once
// The Dali frontier visits.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::border::dali {

// Opens the visit when the world has the Dali frontier.
Status open(const world::World& world, state::State& state);

}  // namespace sim::border::dali
