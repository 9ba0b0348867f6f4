#pragma once
// The man who trades for a house at a market.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::firm {

// The leader of the house's first convoy standing there with one (none when he is no kin or
// hand of the house); else the kin or hand who runs its first branch there; else its shop's
// keeper; else none.
std::optional<std::uint32_t> trader_at(const state::State& state, ids::HouseIx house,
                                       ids::Mkt market);

}  // namespace sim::firm
