#pragma once
// The bandit bands.
#include <cstdint>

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

namespace sim::bands {

// After a roll: when the bands' schedule was made for `year`, drops its entries from
// `today` on and draws the rest of the year again.
void on_roll(const world::World& world, state::State& state, std::int32_t year,
             std::int32_t today);

// The bands' daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::bands
