#pragma once
// The storms at sea.
#include <cstdint>

#include "sea/storms_rec.hpp"

namespace sim::sea {
struct Sea;
}

namespace sim::sea::storms {

// After a roll: when the storms were drawn for `year`, drops those from `today` on and
// draws the rest of the year again from `seed`.
void on_roll(std::uint64_t seed, const Cfg& cfg, Sea& sea, std::int32_t year,
             std::int32_t today);

}  // namespace sim::sea::storms
