#include "premises/hold.hpp"

namespace sim::premises::hold {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status merchants_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status roll_year(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::premises::hold
