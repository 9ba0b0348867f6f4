#pragma once
// Mission runs.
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

namespace sim::missions {

// The mission a game starts with.
struct Mission {
  bool operator==(const Mission&) const = default;
};

// Builds the mission's opening house.
Status open_house(const world::World& world, state::State& state, const Mission& mission);

// The mission answers given late in the day.
Status answer_late(const world::World& world, state::State& state, derived::Derived& derived);
// The missions' daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::missions
