#pragma once
// The player's house at the start of a game.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::house::open {

// The player's opening choice.
struct Opening {
  bool operator==(const Opening&) const = default;
};

// Makes the player's house from the opening choice.
Status open(const world::World& world, state::State& state, const Opening& opening);

}  // namespace sim::house::open
