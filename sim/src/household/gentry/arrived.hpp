#pragma once
// A ranked man of a house arriving with its convoy at the capital's gates.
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

// The convoy (by position) arrived; a ranked man leading it at the capital may be called
// in. Not built yet: nothing happens.
Status arrived(const world::World& world, state::State& state, derived::Derived& derived,
               ids::HouseIx house, std::size_t convoy);

}  // namespace sim::household::gentry
