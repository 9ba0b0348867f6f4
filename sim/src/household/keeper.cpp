#include "household/keeper.hpp"

namespace sim::household::keeper {

std::optional<Keeper> keeper(const world::World&, const state::State&, ids::HouseIx) {
  return std::nullopt;
}

std::string name_of(const state::State&, ids::HouseIx, std::uint32_t) { return {}; }

}  // namespace sim::household::keeper
