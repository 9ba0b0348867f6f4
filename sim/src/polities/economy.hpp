#pragma once
// The foreign polities' regional economies.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::polities::economy {

// Opens the regional economies; with `resumed` clear it also computes their opening
// balances.
Status open(const world::World& world, state::State& state, bool resumed);

// Whether a loaded state's regional economies fit the world.
Status fits(const world::World& world, const state::State& state);

// The regional economies' day.
Status daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::polities::economy
