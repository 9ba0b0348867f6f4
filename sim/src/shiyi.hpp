#pragma once
// Pawnshops and the state trade bureau.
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

namespace sim::shiyi {

// The trade bureau's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The trade bureau's day at the markets.
Status markets_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::shiyi
