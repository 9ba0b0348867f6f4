#pragma once
// The partners of a convoy that was lost.
#include <cstdint>

#include "core/result.hpp"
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

namespace sim::letters {

// Settles the partners' shares of the house's lost convoy; `share` of its goods was lost.
// No partnership rides on a convoy yet, so nothing is settled.
Status convoy_lost(const world::World& world, state::State& state, derived::Derived& derived,
                   ids::HouseIx house, std::uint32_t convoy, double share);

}  // namespace sim::letters
