#include "household/family.hpp"
#include "household/family_world_rec.hpp"

namespace sim::household::family {

std::int64_t claims_net(const state::State&, ids::HouseIx) { return 0; }

Result<std::optional<FamilyWorld>> FamilyWorld::build(const world::World& /*world*/) {
  return std::optional<FamilyWorld>{};
}

std::optional<HouseRecord> record(const state::State&, ids::HouseIx) { return std::nullopt; }

std::optional<std::string> gentry_event(const world::World&) { return std::nullopt; }

}  // namespace sim::household::family
