#include "border.hpp"
#include "border/world_rec.hpp"

namespace sim::border {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

void sync_commercial_access(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::border

namespace sim::border {

Result<std::optional<BorderWorld>> BorderWorld::build(const world::World& /*world*/) {
  return std::optional<BorderWorld>{};
}

Status markets_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status merchants_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::border
