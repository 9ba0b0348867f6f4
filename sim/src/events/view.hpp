#pragma once
// The events as the player is shown them: pending events and event contracts.
#include <boost/json/fwd.hpp>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::events {
struct PendingRef;
struct Contract;
}  // namespace sim::events

namespace sim::events::view {

// The pending event as the player reads it. The definitions' texts are not kept yet: an
// empty object.
boost::json::value pending_ts(const world::World& world, const state::State& state,
                              const PendingRef& event);

// An event contract as the player reads it. Not drawn yet: an empty object.
boost::json::value contract_ts(const world::World& world, const state::State& state,
                               const Contract& contract);

// Whether the pending event's definition belongs to the households system. The
// definitions' systems are not kept yet: never.
bool of_households(const world::World& world, const state::State& state, const PendingRef& event);

}  // namespace sim::events::view
