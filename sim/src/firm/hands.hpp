#pragma once
// The hands a house hires.
#include <cstdint>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::firm::hands {

// Whether the man is a hand hired by the house. The hands are not kept yet: never.
bool is_hand(const state::State& state, ids::HouseIx house, std::uint32_t man);

}  // namespace sim::firm::hands
