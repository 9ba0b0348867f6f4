#include "guilds.hpp"
#include "guilds_rec.hpp"
#include "guilds/world_rec.hpp"

namespace sim::guilds {

Guilds Guilds::make(const world::World& /*world*/) { return {}; }

}  // namespace sim::guilds

namespace sim::guilds {

Result<std::optional<GuildWorld>> GuildWorld::build(const world::World& /*world*/) {
  return std::optional<GuildWorld>{};
}

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

Status on_market_pay(const world::World&, state::State&, derived::Derived&, ids::Mkt,
                     ids::Holder, ids::Holder, std::int64_t, ledger::Kind,
                     const std::optional<market::GuildContext>&) {
  return {};
}

std::vector<std::pair<std::uint16_t, std::uint16_t>> headed(const world::World&,
                                                            const state::State&, ids::HouseIx) {
  return {};
}

}  // namespace sim::guilds
