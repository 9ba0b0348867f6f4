#pragma once
// The sea.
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

namespace sim::sea {

// The sea's year.
Status year_step(const world::World& world, state::State& state, derived::Derived& derived);
// The state's sales of sea imports.
Status state_sales_step(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::sea
