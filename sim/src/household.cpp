#include "household.hpp"
#include "household/world_rec.hpp"

namespace sim::household {

Result<std::optional<HouseholdWorld>> HouseholdWorld::build(const world::World& /*world*/) {
  return std::optional<HouseholdWorld>{};
}

Status month(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::household

namespace sim::household {

std::uint8_t exam_stage(const world::World&, std::int32_t) { return 3; }

bool corvan_education(const world::World&, const state::State&, ids::HouseIx) { return true; }

bool catch_window_open(const world::World&, std::int32_t) { return false; }

std::optional<std::string> unmarriageable(const world::World&, const state::State&, ids::HouseIx,
                                          std::uint32_t) {
  return std::nullopt;
}

std::span<const Proposal> proposals(const state::State&) { return {}; }

}  // namespace sim::household
