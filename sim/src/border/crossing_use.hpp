#pragma once
// What a house's convoy needs to go over a private crossing.
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::house {
struct Convoy;
}

namespace sim::border::access {

struct Crossing;

// The route joining the crossing's two ends; none when the world has lost it.
std::optional<ids::Edge> edge_of(const world::World& world, const Crossing& crossing);
// Whether the crossing is open to the house now. Nobody arranges a private crossing yet:
// it is open to no house.
bool available(const world::World& world, const state::State& state, const Crossing& crossing,
               ids::HouseIx house);
// Whether the crossing takes the convoy: land transport only.
bool can_carry(const world::World& world, const Crossing& crossing, const house::Convoy& convoy);

}  // namespace sim::border::access
