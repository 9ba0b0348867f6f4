#pragma once
// The money areas: the era's configuration, the opened areas and their paper money's
// opening. The records are in money_areas_rec.hpp, the exchange in money_areas/exchange.hpp.
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "money_areas_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::money_areas {

// The changers' base fee of the era's "exchange" record; 0 when it is absent or malformed.
double exchange_fee_of(const world::World& world);
// The fee a game runs with, set at opening and again on every resume: the era's "exchange"
// record when it has one, else the world's own fee rate (worlds made without an era).
double fee_rate(const world::World& world);
// The area's parity against copper, in object or array form; 1 when it has none.
double parity(const world::World& world, ids::Area area);
// The opened areas, ascending.
std::vector<ids::Area> other_areas(const state::State& state);

}  // namespace sim::money_areas

namespace sim::money_areas::paper {

// Opens every non-copper money area of a new game: its pool, mint and paper notes; fails
// when the world's money configuration does not read.
Status open(const world::World& world, state::State& state);
// One area's opening record for an opening stock of `stock` wen; moves the pool's and the
// office's coin out of the markets.
AreaMoney open_area(const world::World& world, const MoneyCfg& cfg, state::State& state,
                    ids::Area area, double stock);
// Moves `amount` (rounded) from the province markets of the area to the target, by their
// coin; nothing is booked.
void take_from(const world::World& world, state::State& state, ids::Area area,
               ids::Holder target, double amount);
// The coin the state could put into the area's pool: on the area-coin side when
// `selling`, else on the copper side; 0 while the area's notes are off.
double chengti_can(const world::World& world, const state::State& state, ids::Area area,
                   bool selling);

}  // namespace sim::money_areas::paper
