#include "labour/workshops.hpp"

namespace sim::labour::workshops {

Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::labour::workshops
