#pragma once
// The guilds.
#include <utility>
#include <vector>
#include <cstdint>
#include <optional>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
}
namespace sim::market {
struct GuildContext;
}

namespace sim::guilds {

// The guilds' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The guilds' daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

// Sees every market payment of a non-zero amount, after it is made; `guild` names the
// good and whether a shop sells. The guilds' registers are not kept yet, so nothing is
// charged and the payment stands.
Status on_market_pay(const world::World& world, state::State& state, derived::Derived& derived,
                     ids::Mkt m, ids::Holder payer, ids::Holder payee, std::int64_t paid,
                     ledger::Kind kind, const std::optional<market::GuildContext>& guild);

// The guilds the house heads now, each as (town, guild). No registers are kept yet: none.
std::vector<std::pair<std::uint16_t, std::uint16_t>> headed(const world::World& world,
                                                            const state::State& state,
                                                            ids::HouseIx house);

}  // namespace sim::guilds
