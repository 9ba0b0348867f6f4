#pragma once
// The upbringing of children.
#include <cstdint>

#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::household::upbringing {

// Brings up the non-player merchants' children by `steps` steps.
void merchants(const world::World& world, state::State& state, std::uint32_t steps);

}  // namespace sim::household::upbringing
