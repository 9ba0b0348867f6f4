#include "frontier.hpp"
#include "frontier/plan_rec.hpp"

namespace sim::frontier {

Result<std::optional<Plan>> Plan::from_world(const world::World& /*world*/) {
  return std::optional<Plan>{};
}

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status markets_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::frontier
