#pragma once
// The house agency's reviews.
#include "core/result.hpp"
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

namespace sim::agency::review {

// Opens the agency for every house of a new game.
void open(const world::World& world, state::State& state);

// Opens the agency's review of one house that joins a game after its opening. The
// reviews keep no record per house yet, so there is nothing to open.
void open_house(const world::World& world, state::State& state, ids::HouseIx house);

// The day's automated reviews of the houses.
Status automated_day(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::agency::review
