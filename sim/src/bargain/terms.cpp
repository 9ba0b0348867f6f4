#include "bargain/terms.hpp"

#include <algorithm>
#include <cmath>

#include "bargain.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::bargain {

bool at_home(const state::State& state, ids::HouseIx house, ids::Mkt market) {
  const house::House* h = state.houses.find(house);
  return h && h->seat == market;
}

Terms terms(const world::World& world, const state::State& state, ids::HouseIx house,
            ids::Mkt market, ids::Good, double skill, bool, bool) {
  const auto& pair = world.settings.settings.bargain.skill;
  const double s = std::clamp(std::isnan(skill) ? 0.0 : skill, 0.0, 1.0);
  Terms t;
  t.standing = at_home(state, house, market) ? "home" : "stranger";
  t.share = 0;  // no broker deals
  t.relief = pair[0] + (pair[1] - pair[0]) * s;
  t.place = 1;
  return t;
}

double broker_share(const Terms& terms, std::optional<double> margin) {
  const double base = margin ? std::fmax(0.0, terms.share - *margin / 100.0)
                             : terms.share * (1.0 - terms.relief);
  const double t = base * terms.place;
  // A NaN share would reach a payment: count it as no broker.
  return std::isnan(t) ? 0.0 : std::clamp(t, 0.0, 1.0);
}

Result<std::int64_t> pay_fee(const world::World& world, state::State& state,
                             derived::Derived& derived, ids::Mkt market, ids::Holder payer,
                             std::int64_t fee) {
  SIM_CHECK(pay(world, state, derived, market, payer, fee));
  return std::int64_t{0};
}

std::optional<orders::Settlement> settlement(const Terms& terms, const std::optional<std::string>&,
                                             std::optional<double>, std::int64_t, double) {
  if (!terms.broker) return std::nullopt;
  return orders::Settlement{};
}

void record(const Terms&, const world::World&, state::State&, ids::HouseIx) {}

}  // namespace sim::bargain
