#include "events.hpp"

namespace sim::events {

Status events_step(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::events
