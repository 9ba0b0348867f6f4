#pragma once
// The state offices' holder rows and their opening.
#include "holders.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::offices {

// Writes the record numbers and money areas of the offices' fixed holder rows.
holders::Holders lay_rows(const world::World& world, holders::Holders holders);

// Opens the offices' record and the remittances of a new game.
void open(const world::World& world, state::State& state);

}  // namespace sim::offices
