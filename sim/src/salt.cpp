#include "salt.hpp"
#include "salt/plan_rec.hpp"

namespace sim::salt {

std::vector<market::curve::Response> responses(const world::World& /*world*/,
                                               std::int32_t /*day*/) {
  return {};
}

}  // namespace sim::salt

namespace sim::salt {

Result<std::optional<SaltPlan>> SaltPlan::build(const world::World& /*world*/) {
  return std::optional<SaltPlan>{};
}

void add_county_destinations(world::World& /*world*/) {}

Status merchants_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::salt
