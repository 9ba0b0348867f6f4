#pragma once
// Events: the engine's day.
#include <cstdint>
#include <functional>
#include <vector>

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

namespace sim::events {

// The day's events.
Status events_step(const world::World& world, state::State& state, derived::Derived& derived);

// A pending event as those outside the engine see it: its id and the house it waits on.
struct PendingRef {
  std::uint32_t id = 0;
  ids::HouseIx house;
};

// The state's pending events, in order. No event is kept pending yet.
std::vector<PendingRef> pending(const state::State& state);

// Removes the pending events that `drop` picks; the others keep their order.
void drop_pending(state::State& state, const std::function<bool(const PendingRef&)>& drop);

}  // namespace sim::events
