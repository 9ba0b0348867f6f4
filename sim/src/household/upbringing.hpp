#pragma once
// The upbringing of children.
#include <cstdint>

#include "core/result.hpp"
#include "household/home_rec.hpp"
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

namespace sim::household::upbringing {

// Brings up the non-player merchants' children by `steps` steps.
void merchants(const world::World& world, state::State& state, std::uint32_t steps);

// Brings up the children of the whole household of a house by one step, as a convoy
// sets out. The houses' households are not kept yet.
void advance(const world::World& world, state::State& state, ids::HouseIx house);

// Gives the children of a new household their upbringing charges. The households'
// upbringing is not kept yet, so no charge is made.
void opening(const world::World& world, state::State& state, const Home& home);

}  // namespace sim::household::upbringing
