#pragma once
// A house's family standing among the gentry.
#include <cstdint>

#include <boost/json/fwd.hpp>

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

// The house's family standing. Not drawn yet: null.
boost::json::value standing_json(const world::World& world, const state::State& state,
                                 ids::HouseIx house);

}  // namespace sim::household::gentry
