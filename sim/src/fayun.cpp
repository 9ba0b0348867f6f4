#include "fayun.hpp"

namespace sim::fayun {

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::fayun
