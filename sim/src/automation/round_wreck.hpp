#pragma once
// The house's trade round learns of a convoy lost to a wreck.
#include <cstdint>

#include "ids.hpp"

namespace sim::automation::round {

struct TradeRound;

// Marks the round of the convoy wrecked on its way to `to`, with the booked cost lost.
// The round does not follow its convoys' losses yet.
void wrecked(TradeRound& round, std::uint32_t convoy, ids::Mkt to, std::int64_t lost);

}  // namespace sim::automation::round
