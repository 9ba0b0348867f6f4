#include "occasions/head.hpp"

namespace sim::occasions::head {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::occasions::head
