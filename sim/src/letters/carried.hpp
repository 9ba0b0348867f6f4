#pragma once
// What a convoy's departure charges the goods of other houses it carries under letters.
#include <cstdint>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::letters {
// The convoy set out at that expense (freight and guards, wen). No letter carries goods
// yet: nobody shares the expense.
void convoy_carried(state::State& state, ids::HouseIx house, std::uint32_t convoy,
                    std::int64_t expense);
}  // namespace sim::letters
