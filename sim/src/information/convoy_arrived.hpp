#pragma once
// What a house learns when its convoy arrives: the news it brings and the prices it saw.
#include <cstddef>
#include <span>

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

namespace sim::movement {
struct Load;
}

namespace sim::information::book {

// The house's news book takes the arrival of its convoy (by position). The book does not
// follow convoys yet.
void arrived(const world::World& world, state::State& state, ids::HouseIx house,
             std::size_t convoy);

}  // namespace sim::information::book

namespace sim::information::reckon {

// The house's market reckoning takes the arrival with the convoy's cargo lines. Not
// reckoned from convoys yet.
void arrived(const world::World& world, state::State& state, ids::HouseIx house,
             std::size_t convoy, std::span<const movement::Load> cargo);

}  // namespace sim::information::reckon
