#include "merchants/household.hpp"

namespace sim::merchants::household {

std::optional<Mark> mark(const state::State&, ids::Id) { return std::nullopt; }

}  // namespace sim::merchants::household
