#pragma once
// The border's commercial visits: merchants of the Dali frontier, the Western Uyghurs and
// Khotan who come to trade at a market of the realm. No visit is kept yet.
#include <optional>
#include <string_view>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::border::commercial {

// The market of the venue's visiting merchants ("daliFrontier", "uyghurTrade",
// "khotanTrade"); none while the world keeps no such venue.
std::optional<ids::Mkt> visitor(const world::World& world, std::string_view venue);

// Whether the market is one of the state's open commercial border markets.
bool is_open(const state::State& state, ids::Mkt market);

}  // namespace sim::border::commercial
