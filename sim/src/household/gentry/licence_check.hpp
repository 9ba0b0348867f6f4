#pragma once
// The gentry's check of a convoy that sets out on a licensed voyage.
#include <cstddef>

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

namespace sim::household::gentry {

// The departure check of the house's convoy at that position, licensed at the port:
// whether its leader was put ashore. No check is made yet: never.
Result<bool> licence_done(const world::World& world, state::State& state,
                          derived::Derived& derived, ids::HouseIx house, std::size_t convoy,
                          ids::Mkt port);

}  // namespace sim::household::gentry
