#pragma once
// The occasions a house's convoy meets on the road: a wreck, the markets it passes in a
// road hour, and reaching a town. None is drawn yet: each does nothing.
#include <cstddef>
#include <span>

#include "core/result.hpp"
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

namespace sim::occasions::convoy {

// The convoy (by position) lost a cargo worth `value` wen near `market`.
Status wreck(const world::World& world, state::State& state, derived::Derived& derived,
             ids::HouseIx house, std::size_t convoy, double value, ids::Mkt market);
// The markets the convoy passed in this road hour, in order; often none.
Status reached(const world::World& world, state::State& state, derived::Derived& derived,
               ids::HouseIx house, std::size_t convoy, std::span<const ids::Mkt> passed);
// The convoy reached the town at the end of its trip.
Status reach(const world::World& world, state::State& state, derived::Derived& derived,
             ids::HouseIx house, std::size_t convoy);

}  // namespace sim::occasions::convoy
