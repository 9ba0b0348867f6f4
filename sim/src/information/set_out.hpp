#pragma once
// What the road hears when a traveller sets out.
#include <span>

#include "ids.hpp"
#include "movement_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::information::talk {

// A traveller sets out from `start` and lays out the talk it carries. The talk is not
// kept yet, so nothing is laid out.
void set_out(const world::World& world, state::State& state, ids::Mkt start);

}  // namespace sim::information::talk

namespace sim::information::market_book {

// Records a departure from `from` to `to` of `days` with the cargo. The book keeps no
// departures yet, so nothing is recorded.
void departure(const world::World& world, state::State& state, ids::Mkt from, ids::Mkt to,
               double days, std::span<const movement::Load> cargo);

}  // namespace sim::information::market_book
