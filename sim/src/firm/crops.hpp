#pragma once
// Crop purchases.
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

namespace sim::firm::crops {

// The crop purchases at harvest.
Status close_day(const world::World& world, state::State& state, derived::Derived& derived);
// The realm's crop purchases by the merchants.
Status merchants_day(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::firm::crops
