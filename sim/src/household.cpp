#include "household.hpp"
#include "household/world_rec.hpp"

namespace sim::household {

Result<std::optional<HouseholdWorld>> HouseholdWorld::build(const world::World& /*world*/) {
  return std::optional<HouseholdWorld>{};
}

Status month(const world::World&, state::State&, derived::Derived&) { return {}; }

std::string name(const state::State&, const Home&) { return {}; }

std::optional<std::uint32_t> pick_head(const state::State&, const Home&) { return std::nullopt; }

std::optional<std::string> unmarriageable(const world::World&, const state::State&, const Home&,
                                          std::uint32_t) {
  return std::nullopt;
}

}  // namespace sim::household
