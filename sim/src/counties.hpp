#pragma once
// The counties as markets: what each county holds of its prefecture, and their opening.
#include <cstddef>
#include <span>
#include <vector>

#include "ids.hpp"

namespace sim::era {
class Era;
}
namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::counties {

// Households of the market; a county's are its share of its prefecture's, class by class.
double households(const world::World& world, ids::Mkt market);

// Part k of province p's share of the province's coin: its share of the output's value,
// each good weighed by its making class; by the town class where nothing is made.
double coin_share(const world::World& world, std::size_t province, std::size_t part);

// The coin part k's dealers of province market p work with now: the part's coin share of
// the province's dealers, scaled by how `figures` (one per good) stand to its expected
// demand at base prices.
double working_now(const world::World& world, const state::State& state, ids::Mkt province,
                   std::size_t part, std::span<const double> figures);

// Part k of province p's expected daily demand, one entry per good.
std::vector<double> expected(const world::World& world, std::size_t province, std::size_t part);

// Opens the counties of a new game as markets: curves, expectations and coin shares.
void open(const world::World& world, state::State& state);

// On the game's first day, lifts the fixed curves the opening put on the province and
// county cells.
void start_first_day(const world::World& world, state::State& state, derived::Derived& derived);

// The counties the era's file gives for the era's own provinces; 0 when it gives none or
// cannot be read.
std::size_t in_era(const era::Era& era);

}  // namespace sim::counties
