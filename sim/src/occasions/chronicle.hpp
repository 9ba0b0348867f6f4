#pragma once
// The chronicle of a house as its view shows it.
#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::occasions::chronicle {

// The house's chronicle lines, oldest first. No line is written yet: [].
boost::json::value view(const world::World& world, const state::State& state, ids::HouseIx house);

}  // namespace sim::occasions::chronicle
