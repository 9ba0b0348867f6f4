#pragma once
// A hired hand at the head of a convoy of the house.
#include <cstdint>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::firm::hands {

// Whether the house's hand of that man id holds no post. Hired hands are not kept yet:
// never.
bool idle(const state::State& state, ids::HouseIx house, std::uint32_t man);
// The hand's post becomes leading the convoy of that id. Not kept yet: nothing changes.
void lead(state::State& state, ids::HouseIx house, std::uint32_t man, std::uint32_t convoy);

}  // namespace sim::firm::hands
