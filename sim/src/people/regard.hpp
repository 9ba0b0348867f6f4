#pragma once
// Regard.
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

namespace sim::people::regard {

// The regard's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

// The regard of the merchant household's head (that agent's, kin id `head`) toward the
// house. No regard is kept yet: 0, the regard of strangers.
double of_merchant(const world::World& world, const state::State& state, ids::Id agent,
                   std::uint32_t head, ids::HouseIx house);
}  // namespace sim::people::regard
