#pragma once
// Orders and the command queue.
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

namespace sim::orders {

struct Kind;

// The system an order stands under, 0 to 5, or `kNoSystem` (6) for none.
std::uint8_t system_of(const Kind& kind);

// Applies the queued commands.
Status apply_commands(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::orders
