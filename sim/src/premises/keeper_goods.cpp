#include "premises/keeper_goods.hpp"

#include <algorithm>

#include "world.hpp"

namespace sim::premises::keeper {

bool takes(const state::State&, ids::HouseIx, ids::Mkt) { return false; }

std::int64_t taken_out(state::State&, ids::HouseIx, ids::Mkt, ids::Good, ids::Qty) { return 0; }

void hand_over(state::State&, ids::HouseIx, ids::Mkt, ids::Good, ids::Qty, std::int64_t,
               std::int32_t, bool) {}

void opened(state::State&, ids::HouseIx, ids::Mkt, bool, std::uint8_t) {}

void leased_branch(state::State&, ids::HouseIx, ids::Mkt, std::uint8_t, bool) {}

}  // namespace sim::premises::keeper

namespace sim::premises {

bool perishable(const world::World& world, ids::Good good) {
  if (good.i() >= world.goods.size()) return false;
  const auto& list = world.settings.premises.perishable;
  return std::ranges::find(list, world.goods[good.i()].id) != list.end();
}

}  // namespace sim::premises
