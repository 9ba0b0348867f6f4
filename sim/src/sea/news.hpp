#pragma once
// The news of the sea.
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

namespace sim::sea::news {

// Spreads the news of a ship landed at `port`. The sea's news is not built.
void landed(state::State& state, ids::Mkt port, std::uint32_t number);

}  // namespace sim::sea::news
