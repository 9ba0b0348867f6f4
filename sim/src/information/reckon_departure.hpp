#pragma once
// What the market reckoning makes of a house's convoy setting out.
#include <cstdint>
#include <optional>
#include <span>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::house {
struct CargoLine;
}

namespace sim::information::reckon {

// The day the reckoning keeps for the house's convoy at the market, or none. The
// reckoning keeps no convoys' records yet.
std::optional<std::int32_t> convoy_day(const state::State& state, ids::HouseIx house,
                                       std::uint32_t convoy, ids::Mkt market);
// The day the reckoning keeps for the house at the market, or none. Not kept yet.
std::optional<std::int32_t> house_day(const state::State& state, ids::HouseIx house,
                                      ids::Mkt market);
// Tells the reckoning that the house's convoy set out from `from` for `to` with the cargo,
// as of `day`. The reckoning does not follow convoys yet.
void set_out(const world::World& world, state::State& state, ids::HouseIx house,
             std::uint32_t convoy, std::int32_t day, ids::Mkt from, ids::Mkt to,
             std::span<const house::CargoLine> cargo);

}  // namespace sim::information::reckon
