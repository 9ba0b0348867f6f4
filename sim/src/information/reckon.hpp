#pragma once
// Sighting markets and keeping the reckoning books.
#include <cstdint>

#include "ids.hpp"
#include "information/reckon_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::information::reckon {

// Whether the house knows the market (its prices reach it). What the houses know is not
// reckoned yet: no market is known.
bool knows(const world::World& world, const state::State& state, ids::HouseIx house,
           ids::Mkt market);

// The book the merchants based at the province market share; none when it has none.
Book* merchants_book(state::State& state, ids::Mkt market);

// The party sights the market's prices of `day`. Prices are not recorded by day yet, so
// there is nothing to fold into the book.
void sight(const world::World& world, state::State& state, bool is_house, std::uint16_t index,
           ids::Mkt market, std::int32_t day);

}  // namespace sim::information::reckon
