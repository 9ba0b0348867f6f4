#include "relief/report.hpp"

namespace sim::relief::report {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::relief::report
