#include "household.hpp"
#include "household/world_rec.hpp"

namespace sim::household {

Result<std::optional<HouseholdWorld>> HouseholdWorld::build(const world::World& /*world*/) {
  return std::optional<HouseholdWorld>{};
}

Status month(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::household
