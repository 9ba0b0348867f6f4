#pragma once
// The law on unlawful trade as the rest of the realm calls it. Only the acts and their
// expected charge are kept so far; searching, catching and punishing parties is not done
// yet: those checks find nothing and change nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/result.hpp"
#include "ids.hpp"
#include "unlawful/plan_rec.hpp"

namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::unlawful {

// The era law's act of that name; none when the era has no law or the law no such act.
const Act* act(const world::World& world, std::string_view name);

// The act's chance of being caught at the market. Not weighed yet: 0.
double market_share(const world::World& world, const state::State& state, const Act& act,
                    ids::Mkt market);

// The chance a party with `terms` believes it runs of being caught in the act at the
// market, given the act's share there. Not weighed yet: 0.
double believed_on(const world::World& world, const state::State& state, const Act& act,
                   ids::Mkt market, const trading_party::ActTerms& terms, double share);

// The law on a house's convoy at a market for the act over the goods named, caught with
// `chance`: whether the convoy was caught. Not searched yet: never caught.
Result<bool> convoy_act_on(const world::World& world, state::State& state,
                           derived::Derived& derived, ids::HouseIx house, std::size_t convoy,
                           double chance, ids::Mkt market, const Act& act,
                           std::span<const ids::Good> goods);

// Whether the house's own act at the market is caught today. Not searched yet: never.
bool house_act(const world::World& world, state::State& state, ids::HouseIx house,
               ids::Mkt market, const Act& act);

// Punishes a house caught in its own act at a market: `value` the act's value in wen,
// `goods` the goods named, `seized` the coin or goods' value already forfeit, `man` the
// person who answers for it, `subject` the message. Not punished yet: nothing happens.
Status house_caught(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::HouseIx house, ids::Mkt market, double value, const Act& act,
                    std::span<const ids::Good> goods, std::int64_t seized,
                    std::optional<std::uint32_t> man, std::string_view subject);

// The law on a venture (its slot) arriving at `arrival` from `start`. Not searched yet.
Status venture_arrived(const world::World& world, state::State& state, derived::Derived& derived,
                       std::uint32_t venture, ids::Mkt start, ids::Mkt arrival);

// The law on a border trader arriving where no crossing applies, from `start`. Not
// searched yet.
Status trader_arrived(const world::World& world, state::State& state, derived::Derived& derived,
                      std::uint32_t trader, ids::Mkt start);

// The law on a border trader for the act at a market, caught with `chance`: whether the
// trader was caught. Not searched yet: never caught.
Result<bool> trader_act_on(const world::World& world, state::State& state,
                           derived::Derived& derived, std::uint32_t trader, ids::Mkt market,
                           double chance, const Act& act, std::span<const ids::Good> goods);

}  // namespace sim::unlawful
