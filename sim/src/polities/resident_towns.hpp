#pragma once
// The resident towns of the foreign polities, where travellers pay their carriers.
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::polities::resident {

// The holder that receives payments at the place when it is a resident town; none yet,
// as no district is kept.
std::optional<ids::Holder> towns(const world::World& world, const state::State& state,
                                 ids::Mkt place);

// Whether the edge is one of the resident roads open today; none is kept yet.
bool open_road_edge(const world::World& world, const state::State& state, ids::Edge edge);

}  // namespace sim::polities::resident
