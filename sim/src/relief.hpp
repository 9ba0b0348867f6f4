#pragma once
// Famine relief.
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

namespace sim::relief {

// The grain loans' monthly close.
Status grain_loans_close_monthly(const world::World& world, state::State& state,
                                 derived::Derived& derived);

}  // namespace sim::relief
