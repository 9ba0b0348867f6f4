#pragma once
// What travellers tell in the talk of the places they pass.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::information::talk {

// A traveller that set out from `from` on `departed` has travelled the edge from `p`
// (begun on `began`) to `q` and tells what it knows there. The talk is not kept yet, so
// nothing is told.
void told_by(const world::World& world, state::State& state, ids::Mkt from,
             std::int32_t departed, ids::Mkt p, std::int32_t began, ids::Mkt q,
             std::uint16_t teller_kind, std::uint16_t teller_index);
// Lays out the talk's news of the day.
void lay_out(const world::World& world, state::State& state, std::int32_t day);
// Raises the until-day of the talk's record of departures from `market` on `departed` to
// at least `until`; false when there is no such record.
bool raise_departures_until(state::State& state, ids::Mkt market, std::int32_t departed,
                            std::int32_t until);
// Raises the talk's until-day of `market` to at least `until`.
void raise_until(state::State& state, ids::Mkt market, std::int32_t until);

}  // namespace sim::information::talk
