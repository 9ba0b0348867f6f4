#pragma once
// A house's goods in custody as its record shows them.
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

namespace sim::people::oversight::custody {

// The goods the house has in custody. Not drawn yet: [].
boost::json::value view(const world::World& world, const state::State& state, ids::HouseIx house);

}  // namespace sim::people::oversight::custody
