#include "household/lineage.hpp"

namespace sim::household {

std::optional<Lineage> lineage_of(const state::State&, ids::HouseIx) { return std::nullopt; }

std::vector<Alliance> alliances_of(const state::State&, ids::HouseIx) { return {}; }

}  // namespace sim::household
