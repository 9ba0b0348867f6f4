#pragma once
// Where the house's hired hands are on their way.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::firm::hands {
// When the hand of that man id hired by the house arrives where he is going (a clock
// value: day × 12 + double-hour), or none when he is not on his way. Hired hands are not
// kept yet: none.
std::optional<std::int32_t> arrival(const state::State& state, ids::HouseIx house,
                                    std::uint32_t man);
}  // namespace sim::firm::hands
