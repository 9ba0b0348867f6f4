#include "automation/round_wreck.hpp"

namespace sim::automation::round {

void wrecked(TradeRound&, std::uint32_t, ids::Mkt, std::int64_t) {}

}  // namespace sim::automation::round
