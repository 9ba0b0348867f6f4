#pragma once
// The houses' names. The houses' records are not built yet.
#include <string>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::house {

// The house's name; empty while the houses keep no names.
std::string name(const state::State& state, ids::HouseIx house);

}  // namespace sim::house
