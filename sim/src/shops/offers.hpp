#pragma once
// The house's standing shop offers at a market.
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

namespace sim::shops::offers {

// Whether the shop offers at the market can take goods. No shops yet: never.
bool possible(std::uint64_t provinces, const state::State& state, ids::Mkt market);

}  // namespace sim::shops::offers
