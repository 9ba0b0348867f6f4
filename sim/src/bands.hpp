#pragma once
// The bandit bands.
#include <cstdint>

#include "core/result.hpp"
#include "ids.hpp"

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

// Whether the bands stop the venture `venture` before it travels this road hour. No band
// is out on the roads yet, so none stops it.
Result<bool> venture_before_travel(const world::World& world, state::State& state,
                                   derived::Derived& derived, ids::Id venture);

// The bands let go of a party that reached a market. Nothing holds a party yet.
void clear_party(state::State& state, ids::Id party);

}  // namespace sim::bands
