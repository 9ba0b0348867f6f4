#pragma once
// The border world, its crossings and its trade.
#include "ids.hpp"
#include <cstdint>
#include <optional>
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::border {

// Lays out the border of a new game: partner states, venues, stock markets, the
// border's coin and the traders' holder rows.
Status open(const world::World& world, state::State& state);

// Re-derives the commercial venues' access windows.
void sync_commercial_access(const world::World& world, state::State& state);

// The border markets' day.
Status markets_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The border merchants' day.
Status merchants_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The border's daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

// The day of the house's last trade at a border market. Not kept yet: none.
std::optional<std::int32_t> last_trade_day(const state::State& state, ids::HouseIx house);

}  // namespace sim::border
