#include "capacity.hpp"
#include "capacity/world_rec.hpp"

namespace sim::capacity {

void open(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::capacity

namespace sim::capacity {

Result<CapacityWorld> CapacityWorld::build(const world::World& /*world*/) {
  return CapacityWorld{};
}

Status industry_close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status industry_close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status land_close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::capacity
