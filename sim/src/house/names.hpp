#pragma once
// The houses' names.
#include <string>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::house {

// The house's name; empty for an index that names no house.
std::string name(const state::State& state, ids::HouseIx house);

}  // namespace sim::house
