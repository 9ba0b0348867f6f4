#include "merchants/household.hpp"

namespace sim::merchants::household {

std::optional<Mark> mark(const state::State&, ids::Id) { return std::nullopt; }

std::string name(const world::World&, const state::State&, ids::Id) { return {}; }

std::optional<std::string> kin_name(const state::State&, ids::Id, std::uint32_t) {
  return std::nullopt;
}

bool great_house(const state::State&, ids::Id) { return false; }

std::array<std::uint32_t, 4> fates(const state::State&) { return {}; }
std::vector<ids::Id> great_houses(const state::State&) { return {}; }

std::optional<Household> of(const state::State&, ids::Id) { return std::nullopt; }

}  // namespace sim::merchants::household
