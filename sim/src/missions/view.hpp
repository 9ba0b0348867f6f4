#pragma once
// The missions part of a house's picture.
#include <optional>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::missions::view {

// The house's missions part, or none when it has none. No mission run is kept yet: none.
std::optional<boost::json::value> view(const world::World& world, const state::State& state,
                                       ids::HouseIx house);

}  // namespace sim::missions::view
