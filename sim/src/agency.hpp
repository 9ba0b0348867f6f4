#pragma once
// The house agency.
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

namespace sim::agency {

// The agency's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The agency's daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::agency
