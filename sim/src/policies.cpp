#include "policies.hpp"

#include <algorithm>

#include <boost/json.hpp>

#include "history.hpp"
#include "json/read.hpp"
#include "policies/world_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::policies {

std::optional<std::size_t> PolicyWorld::index_of(std::string_view id) const {
  for (std::size_t i = 0; i < cfg.list.size(); ++i)
    if (cfg.list[i].id == id) return i;
  return std::nullopt;
}

bool PolicyWorld::dated_in_force(std::size_t policy, std::int32_t day) const {
  if (policy >= periods.size()) return false;
  return std::any_of(periods[policy].begin(), periods[policy].end(),
                     [day](const auto& p) { return p.first <= day && day < p.second; });
}

Result<std::optional<PolicyWorld>> PolicyWorld::build(const world::World& world) {
  SIM_TRY(const std::optional<boost::json::value> part, world.part_opt("policies"));
  if (!part) return std::optional<PolicyWorld>{};
  auto cfg = json::from_value<Cfg>(*part);
  if (!cfg) return err("the era's policies: {}", cfg.error().message);
  PolicyWorld plan;
  plan.cfg = std::move(*cfg);
  for (const PolicyDef& policy : plan.cfg.list) {
    auto& periods = plan.periods.emplace_back();
    for (const auto& [from, until] : policy.periods) {
      auto a = history::era_day(world, from);
      if (!a) return err("the era's policies: {}", a.error().message);
      auto b = history::era_day(world, until);
      if (!b) return err("the era's policies: {}", b.error().message);
      periods.emplace_back(*a, *b);
    }
  }
  return std::optional<PolicyWorld>(std::move(plan));
}

std::optional<bool> recorded(const state::State& state, std::size_t policy) {
  const auto& states = state.policies.policy_states;
  if (policy >= states.size() || !states[policy]) return std::nullopt;
  return states[policy]->on != 0;
}

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status markets_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status convoys_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::policies
