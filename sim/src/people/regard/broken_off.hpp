#pragma once
// The brokers' regard for a house that a bargain broke off with.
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

namespace sim::people::regard {

// Records that the broker at the market broke off with the house. Regard is not kept yet.
void broken_off(const world::World& world, state::State& state, ids::HouseIx house,
                ids::Mkt market);

}  // namespace sim::people::regard
