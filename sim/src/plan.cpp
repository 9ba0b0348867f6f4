#include "plan.hpp"

namespace sim::plan {

Status automation_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::plan
