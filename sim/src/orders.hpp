#pragma once
// Orders and the command queue.
#include <cstdint>
#include <optional>
#include <string>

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
struct Order;

// The system an order stands under, 0 to 5, or `kNoSystem` (6) for none.
std::uint8_t system_of(const Kind& kind);

// The first market, good or house the order names that the world or the state does not
// have, said as "names market 7, beyond the 5 markets of this era"; none when all are
// there. Orders read back from a save have met no parser's bounds.
std::optional<std::string> index_fault(const world::World& world, const state::State& state,
                                       const Order& order);

// Applies the queued commands.
Status apply_commands(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::orders
