#pragma once
// The open situations as a house sees them.
#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::situations::view {

// One object per open situation the house sees. No situation is played yet: empty.
boost::json::array for_house(const world::World& world, const state::State& state,
                             ids::HouseIx house);

}  // namespace sim::situations::view
