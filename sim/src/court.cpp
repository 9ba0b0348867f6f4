#include "court.hpp"

#include <algorithm>

#include <boost/json.hpp>

#include "coin.hpp"
#include "court/plan_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::court {

Status open(const world::World& world, state::State& state) {
  // The court's budget is reckoned on a coin stock laid out provisionally.
  coin::provisional(world, state);
  // The mints' yearly casting is the court's mint budget.
  state.court.mint_budget = world.mint ? world.mint->total : 0.0;
  return {};
}
Status dealers_month(const world::World&, state::State&, derived::Derived&) { return {}; }
Status collect_tax(const world::World&, state::State&, derived::Derived&) { return {}; }
Status pay_bill(const world::World&, state::State&, derived::Derived&) { return {}; }
Status record(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::court

namespace sim::court {

Result<Plan> Plan::from_world(const world::World& world) {
  Plan plan;
  SIM_TRY(plan.coin, coin::Plan::from_world(world));
  // Only a list of names names the mint markets; mint records belong to the mint plan.
  const auto* court = world.era.if_contains("court");
  const auto* mints = court && court->is_object() ? court->as_object().if_contains("mints")
                                                   : nullptr;
  if (mints && mints->is_array() &&
      std::all_of(mints->as_array().begin(), mints->as_array().end(),
                  [](const boost::json::value& v) { return v.is_string(); })) {
    for (const boost::json::value& v : mints->as_array()) {
      const std::string_view name = v.as_string();
      auto at = world.market_index.find(name);
      if (at == world.market_index.end() || at->second.v >= world.province_count)
        return err("{}: no province {}", "court mints", name);
      plan.mints.push_back(at->second);
    }
  }
  return plan;
}

Status post_offers(const world::World&, state::State&, derived::Derived&) { return {}; }

Figures figures(const world::World&, const state::State& state) {
  Figures f;
  f.minted = state.court.minted_all;
  return f;
}

double price_level(const state::State&) { return 0; }

}  // namespace sim::court
