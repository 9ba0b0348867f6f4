#include "household/world_rec.hpp"

namespace sim::household {

Result<std::optional<HouseholdWorld>> HouseholdWorld::build(const world::World& /*world*/) {
  return std::optional<HouseholdWorld>{};
}

}  // namespace sim::household
