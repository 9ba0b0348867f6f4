#pragma once
// The favour matters still open between the officials and a house.
#include <cstdint>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::people::favour {

// Whether an open favour matter of the house concerns the convoy. No matter is opened yet.
bool open_on_convoy(const state::State& state, ids::HouseIx house, std::uint32_t convoy);

}  // namespace sim::people::favour
