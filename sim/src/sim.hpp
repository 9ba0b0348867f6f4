#pragma once
// The simulation of one game: its world, its state and the caches beside the state.
#include "derived.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim {

struct Sim {
  world::World world;        // built once per game, never changed
  state::State state;        // the whole mutable game; the only thing saved
  derived::Derived derived;  // rebuilt from world and state
};

}  // namespace sim
