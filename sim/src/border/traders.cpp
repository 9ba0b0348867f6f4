#include "border/traders.hpp"

namespace sim::border::traders {

std::optional<TraderPlan> trader_plan(const world::World& /*world*/, state::State& /*state*/,
                                      derived::Derived& /*derived*/, std::size_t /*trader*/,
                                      bool /*from_home*/) {
  return std::nullopt;
}

Status sell_cargo(const world::World&, state::State&, derived::Derived&, std::size_t) {
  return {};
}

Status sell_to_its_partner(const world::World&, state::State&, derived::Derived&, std::size_t) {
  return {};
}

Status keep(const world::World&, state::State&, derived::Derived&, std::size_t) { return {}; }

}  // namespace sim::border::traders

namespace sim::border::traders::rounds {

void remember(TraderRound& /*round*/, ids::Mkt /*place*/, std::int32_t /*day*/,
              const std::optional<std::vector<ids::Good>>& /*trip*/) {}

}  // namespace sim::border::traders::rounds
