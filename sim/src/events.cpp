#include "events.hpp"

namespace sim::events {

Status events_step(const world::World&, state::State&, derived::Derived&) { return {}; }

std::vector<PendingRef> pending(const state::State&) { return {}; }

std::vector<ids::HouseIx> fired_houses(const state::State&) { return {}; }

std::vector<Answered> answered(const state::State&) { return {}; }

void drop_pending(state::State&, const std::function<bool(const PendingRef&)>&) {}

}  // namespace sim::events
