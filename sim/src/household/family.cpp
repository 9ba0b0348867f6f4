#include "household/family.hpp"
#include "household/family_world_rec.hpp"

namespace sim::household::family {

std::int64_t claims_net(const state::State&, ids::HouseIx) { return 0; }

Result<std::optional<FamilyWorld>> FamilyWorld::build(const world::World& /*world*/) {
  return std::optional<FamilyWorld>{};
}

}  // namespace sim::household::family
