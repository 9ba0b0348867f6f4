#include "merchants/household.hpp"

namespace sim::merchants::household {

std::optional<Mark> mark(const state::State&, ids::Id) { return std::nullopt; }

std::vector<ids::Id> great_houses(const state::State&) { return {}; }

std::optional<Household> of(const state::State&, ids::Id) { return std::nullopt; }

}  // namespace sim::merchants::household
