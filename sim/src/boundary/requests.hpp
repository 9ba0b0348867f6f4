#pragma once
// What the open game writes for the host beside its answers.
#include <boost/json/fwd.hpp>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::plan {
struct Event;
}

namespace sim::boundary::requests {

// One event of a house plan as the game's log keeps it: a rule's order and how it went,
// or a review with its reasons. Never fails.
boost::json::value plan_event_json(const world::World& world, const state::State& state,
                                   const plan::Event& event);

}  // namespace sim::boundary::requests
