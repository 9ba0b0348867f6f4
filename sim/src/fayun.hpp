#pragma once
// Frontier grain transport.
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

namespace sim::fayun {

// The frontier transport's yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The frontier transport's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The frontier transport's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::fayun
