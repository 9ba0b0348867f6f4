#pragma once
// The border traders and the foreign states' trade.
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

namespace sim::border_state {

// The border's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The border convoys of the day; also settled by the tick in the working hours.
Status convoys_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::border_state
