#include "unlawful.hpp"

#include <algorithm>

#include "trading_party.hpp"
#include "v8math.hpp"
#include "world.hpp"

namespace sim::unlawful {

Result<std::optional<Plan>> Plan::build(const world::World& /*world*/) {
  return std::optional<Plan>{};
}

const Act* Plan::act(std::string_view name) const {
  auto at = std::find_if(acts.begin(), acts.end(), [name](const Act& a) { return a.name == name; });
  return at == acts.end() ? nullptr : &*at;
}

double Act::per_act(double chance) const {
  if (per > 1) return 1 - v8math::pow(1 - chance, 1 / per);
  return chance;
}

Sum Act::sum(std::int32_t /*day*/, const trading_party::ActTerms& /*terms*/, double /*amount*/,
             double chance) const {
  Sum s;
  s.p = per_act(chance);
  s.keeps = std::max(0.0, 1 - s.p * seized);
  return s;
}

const Act* act(const world::World& world, std::string_view name) {
  return world.unlawful ? world.unlawful->act(name) : nullptr;
}

double market_share(const world::World&, const state::State&, const Act&, ids::Mkt) { return 0; }

double believed_on(const world::World&, const state::State&, const Act&, ids::Mkt,
                   const trading_party::ActTerms&, double) {
  return 0;
}

Result<bool> convoy_act_on(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                           std::size_t, double, ids::Mkt, const Act&, std::span<const ids::Good>) {
  return false;
}

bool house_act(const world::World&, state::State&, ids::HouseIx, ids::Mkt, const Act&) {
  return false;
}

Status house_caught(const world::World&, state::State&, derived::Derived&, ids::HouseIx, ids::Mkt,
                    double, const Act&, std::span<const ids::Good>, std::int64_t,
                    std::optional<std::uint32_t>, std::string_view) {
  return {};
}

Status venture_arrived(const world::World&, state::State&, derived::Derived&, std::uint32_t,
                       ids::Mkt, ids::Mkt) {
  return {};
}

Status trader_arrived(const world::World&, state::State&, derived::Derived&, std::uint32_t,
                      ids::Mkt) {
  return {};
}

Result<bool> trader_act_on(const world::World&, state::State&, derived::Derived&, std::uint32_t,
                           ids::Mkt, double, const Act&, std::span<const ids::Good>) {
  return false;
}

}  // namespace sim::unlawful
