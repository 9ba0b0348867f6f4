#pragma once
// The convoys that wait for company on the road and the guards they hire.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::bands {

// Whether the convoy waits for others to travel with. The bands keep no list yet: false.
bool waiting_company(const state::State& state, ids::HouseIx house, std::uint32_t convoy);
// The guards hired for the convoy. None are kept yet: 0.
std::uint16_t guards_of(const state::State& state, ids::HouseIx house, std::uint32_t convoy);

}  // namespace sim::bands
