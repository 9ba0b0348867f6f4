#include "merchants/venture_home.hpp"

namespace sim::merchants {

std::optional<ids::Mkt> venture_home(const state::State&, ids::Holder) { return std::nullopt; }

}  // namespace sim::merchants
