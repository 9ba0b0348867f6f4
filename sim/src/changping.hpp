#pragma once
// The ever-normal granaries.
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

namespace sim::changping {

// The famine relief's monthly close.
Status famine_close_monthly(const world::World& world, state::State& state,
                            derived::Derived& derived);
// The granaries' day at the markets.
Status markets_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::changping
