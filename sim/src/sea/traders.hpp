#pragma once
// The foreign sea traders.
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

namespace sim::sea::traders {

// Opens the foreign traders' stock at their ports, when the world has a sea.
void open_stock(const world::World& world, state::State& state);

// Opens the foreign traders: their holder rows and their coin.
Status open_traders(const world::World& world, state::State& state);

// Moves the traders' ships on by one double-hour.
Status traders_road(const world::World& world, state::State& state, derived::Derived& derived);

// The foreign markets' day.
Status foreign_step(const world::World& world, state::State& state, derived::Derived& derived);
// The foreign traders' day.
Status foreign_traders_step(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::sea::traders
