#include "border.hpp"
#include "border/world_rec.hpp"

namespace sim::border {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

void sync_commercial_access(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::border

namespace sim::border {

Result<std::optional<BorderWorld>> BorderWorld::build(const world::World& /*world*/) {
  return std::optional<BorderWorld>{};
}

std::optional<std::uint8_t> BorderWorld::partner_at(ids::Mkt market) const {
  return market.i() < partner_by_place.size() ? partner_by_place[market.i()] : std::nullopt;
}

ids::Mkt BorderWorld::market_of(std::uint8_t partner) const {
  if (partner >= partners.size()) fatal("a border trader serves a partner of the border world");
  return partners[partner].market;
}

Status markets_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status merchants_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

std::optional<std::int32_t> last_trade_day(const state::State&, ids::HouseIx) {
  return std::nullopt;
}

}  // namespace sim::border
