#include "derived.hpp"

#include <algorithm>

#include "salt.hpp"
#include "state.hpp"

namespace sim::derived {

Derived Derived::make_default() { return Derived{}; }

Derived Derived::rebuild(const world::World& world, const state::State& state) {
  Derived d = make_default();
  d.threads = 1;
  d.refresh(world, state);
  return d;
}

std::int32_t salt_day(const state::State& state) {
  if (state.ending.free_play != 0 && state.ending.going_on == 0) return 0;
  return state.day > 0 ? state.day - 1 : 0;
}

void Derived::refresh(const world::World& world, const state::State& state) {
  market::curve::CurveCfg cfg = market::curve::CurveCfg::from_world(world);
  cfg.responses = salt::responses(world, salt_day(state));
  curves = market::Curves::make(std::move(cfg), state.markets);
  auto parsed = money_areas::MoneyCfg::parse(world);
  money_cfg = parsed ? std::move(*parsed) : money_areas::MoneyCfg{};
  records = {};
  production_plan = production::Plan::from_world(world);
  diet_plan = std::make_shared<const pops::plan::Plan>(pops::plan::Plan::from_world(world));
  search = {};
  day_records = {};
  market_values.clear();
  sea_plan = sea::Plan::from_world(world);
  const auto& flags = state.history.today.war_flags;
  population.history.resize(flags.size());
  std::transform(flags.begin(), flags.end(), population.history.begin(),
                 [](std::uint8_t b) { return static_cast<std::uint8_t>((b & 4) != 0); });
  house_scratch.clear();
  merchant_scratch.clear();
  dearth_morning.reset();
  told = {};
  dues = {};
  kept_lists.clear();
}

}  // namespace sim::derived
