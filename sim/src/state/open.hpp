#pragma once
// Opening a new game: the new state and the openings of every module in their order.
#include <cstdint>
#include <optional>

#include "core/result.hpp"
#include "house/open.hpp"
#include "missions.hpp"
#include "state.hpp"

namespace sim::state {

// An opening amount as whole wen: halves go up (2.5 gives 3, -2.5 gives -2), NaN gives 0,
// amounts beyond the 64-bit range give its nearest bound.
std::int64_t opening_wen(double x);

// The coin the Vault takes from the markets at the opening: the coin of the market and
// class rows, or the world's coin figures when it has them, times the opening factor.
Status take_vault_coin(const world::World& world, State& state);

// The coin each port market's receiving row takes from the markets, when the world has a
// sea.
Status take_port_coin(const world::World& world, State& state);

// Notes the coin held once the markets and the counties are open: the whole table's as
// the opening coin, each money area's as that area's first counter.
void note_opening_coin(State& state);

// A new game's state, opened with the player's opening choice and, when the game starts
// with one, its mission. The first failing opening's message is returned as it stands.
Result<State> open_mission(const world::World& world, std::uint64_t seed,
                           const house::open::Options& opening,
                           const std::optional<missions::Mission>& mission);

}  // namespace sim::state
