#pragma once
// Whether a house may sell under an official household's name.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::shangshui::penalty {

// True when the law on official households' names is in force and the house has a serving
// official. That law is not kept yet: never.
bool can_use_official_name(const world::World& world, const state::State& state,
                           ids::HouseIx house);

}  // namespace sim::shangshui::penalty
