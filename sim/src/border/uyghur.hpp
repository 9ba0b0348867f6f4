#pragma once
// The Uyghur trade visits.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::border::uyghur {

// Opens the visit when the world has the Uyghur trade.
Status open(const world::World& world, state::State& state);

}  // namespace sim::border::uyghur
