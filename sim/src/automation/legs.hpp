#pragma once
// What a convoy's outward leg of the automation's round is charged with.
#include <cstdint>
#include <map>

namespace sim::automation::round {
struct Outward;

// Adds a purchase for the leg of that convoy; nothing when it has no leg.
void bought(std::map<std::uint32_t, Outward>& outward, std::uint32_t convoy,
            std::int64_t amount);
// Adds the cost of cargo lost on the leg; nothing when it has no leg.
void cargo_lost(std::map<std::uint32_t, Outward>& outward, std::uint32_t convoy,
                std::int64_t amount);

}  // namespace sim::automation::round
