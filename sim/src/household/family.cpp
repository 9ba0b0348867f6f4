#include "household/family_world_rec.hpp"

namespace sim::household::family {

Result<std::optional<FamilyWorld>> FamilyWorld::build(const world::World& /*world*/) {
  return std::optional<FamilyWorld>{};
}

}  // namespace sim::household::family
