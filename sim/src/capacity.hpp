#pragma once
// The producers' capacity.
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

namespace sim::capacity {

// Opens the producers' capacity of a new game.
void open(const world::World& world, state::State& state);

// The industry's yearly capacity close.
Status industry_close_yearly(const world::World& world, state::State& state,
                             derived::Derived& derived);
// The industry's monthly capacity close.
Status industry_close_monthly(const world::World& world, state::State& state,
                              derived::Derived& derived);
// The land's monthly capacity close.
Status land_close_monthly(const world::World& world, state::State& state,
                          derived::Derived& derived);

}  // namespace sim::capacity
