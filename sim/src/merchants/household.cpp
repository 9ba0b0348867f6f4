#include "merchants/household.hpp"

namespace sim::merchants::household {

std::optional<Mark> mark(const state::State&, ids::Id) { return std::nullopt; }

std::string name(const world::World&, const state::State&, ids::Id) { return {}; }

std::optional<std::string> kin_name(const state::State&, ids::Id, std::uint32_t) {
  return std::nullopt;
}

}  // namespace sim::merchants::household
