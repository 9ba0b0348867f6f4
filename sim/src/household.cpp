#include "household.hpp"
#include "household/world_rec.hpp"

#include <string>

#include "ending.hpp"
#include "house_rec.hpp"
#include "state.hpp"

namespace sim::household {

Result<std::optional<HouseholdWorld>> HouseholdWorld::build(const world::World& /*world*/) {
  return std::optional<HouseholdWorld>{};
}

Status month(const world::World&, state::State&, derived::Derived&) { return {}; }


std::optional<Lineage> lineage(const state::State&, ids::HouseIx) { return std::nullopt; }

std::vector<Alliance> alliances(const state::State&, ids::HouseIx) { return {}; }

Status end_line_as(const world::World& world, state::State& state, derived::Derived&,
                   ids::HouseIx house, std::string_view reason) {
  house::House* h = state.houses.find(house);
  if (!h) return err("no such house");
  if (h->ended) return {};
  SIM_CHECK(ending::house_end(world, state, house, reason));
  h->ended = house::Ended{state.day, std::string(reason)};
  return {};
}
}  // namespace sim::household

namespace sim::household {

std::uint8_t exam_stage(const world::World&, std::int32_t) { return 3; }

bool corvan_education(const world::World&, const state::State&, ids::HouseIx) { return true; }

bool catch_window_open(const world::World&, std::int32_t) { return false; }

std::optional<std::string> unmarriageable(const world::World&, const state::State&, ids::HouseIx,
                                          std::uint32_t) {
  return std::nullopt;
}

std::string name(const state::State&, const Home&) { return {}; }

std::optional<std::uint32_t> pick_head(const state::State&, const Home&) { return std::nullopt; }

std::optional<std::string> unmarriageable(const world::World&, const state::State&, const Home&,
                                          std::uint32_t) {
  return std::nullopt;
}

std::span<const Proposal> proposals(const state::State&) { return {}; }

}  // namespace sim::household
