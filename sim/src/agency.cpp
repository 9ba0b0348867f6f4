#include "agency.hpp"

namespace sim::agency {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::agency
