#pragma once
// The border world, its crossings and its trade.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::border {

// Lays out the border of a new game: partner states, venues, stock markets, the
// border's coin and the traders' holder rows.
Status open(const world::World& world, state::State& state);

// Re-derives the commercial venues' access windows.
void sync_commercial_access(const world::World& world, state::State& state);

}  // namespace sim::border
