#pragma once
// The events engine.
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

namespace sim::events::engine {

// Settles the event contracts that are due.
Status settle_contracts(const world::World& world, state::State& state,
                        derived::Derived& derived);

}  // namespace sim::events::engine
