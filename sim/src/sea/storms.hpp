#pragma once
// The storms at sea.
#include <cstdint>

#include "core/result.hpp"
#include "sea/storms_rec.hpp"

namespace sim::sea {
struct Sea;
}
namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::sea::storms {

// After a roll: when the storms were drawn for `year`, drops those from `today` on and
// draws the rest of the year again from `seed`.
void on_roll(std::uint64_t seed, const Cfg& cfg, Sea& sea, std::int32_t year,
             std::int32_t today);

// Posts the day's storm bulletins.
Status post_news(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::sea::storms
