#include "mint/copper.hpp"

#include "ending.hpp"
#include "policies.hpp"
#include "policies/world_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::mint {

std::optional<CopperBuy> copper_buy(const world::World& world, ids::Mkt market) {
  if (!world.mint || !world.mint->copper) return std::nullopt;
  auto copper = world.good_index.find("copper");
  if (copper == world.good_index.end()) return std::nullopt;
  if (market.i() >= world.area_of_market.size() || world.area_of_market[market.i()].v != 0)
    return std::nullopt;
  const CopperCfg& terms = *world.mint->copper;
  return CopperBuy{copper->second, terms.jinPerString, terms.string, terms.price};
}

bool copper_free(const world::World& world, const state::State& state) {
  if (!world.policies) return false;
  const auto policy = world.policies->index_of("copperTrade");
  if (!policy) return false;
  if (auto on = policies::recorded(state, *policy)) return *on;
  return world.policies->dated_in_force(*policy, ending::dated_day(state));
}

}  // namespace sim::mint
