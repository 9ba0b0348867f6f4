#pragma once
// Goods seized for the state.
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

namespace sim::unlawful {

// Hands seized goods at the market to the state. The state's seized goods are not kept yet:
// nothing.
void to_state(const world::World& world, state::State& state, derived::Derived& derived,
              ids::Mkt market, ids::Good good, ids::Qty units);

}  // namespace sim::unlawful
