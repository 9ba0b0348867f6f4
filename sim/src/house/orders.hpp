#pragma once
// The house's own orders: trade, moves, storing, building, assigning, borrowing and the
// house's settings. The door of orders offers every order here first.
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>

#include "core/result.hpp"
#include "ids.hpp"
#include "polities/resident_market.hpp"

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
namespace sim::orders {
struct Kind;
struct Order;
struct Outcome;
namespace kind {
struct SetHandling;
}
namespace queued {
struct Prepared;
}
}  // namespace sim::orders

namespace sim::house::orders {

// Whether the kind is one the house carries out itself.
bool owns(const sim::orders::Kind& kind);

// Carries out a house order: its outcome, or none when the kind is not the house's.
// `resident` is the house's resident market at the order's market, where one serves it.
Result<std::optional<sim::orders::Outcome>> execute(
    const world::World& world, state::State& state, derived::Derived& derived,
    ids::HouseIx house, const sim::orders::Order& order, bool on_arrival,
    const std::optional<polities::resident_market::ResidentMarket>& resident,
    std::optional<sim::orders::queued::Prepared>* prepared);

// Sets how the goods of a convoy or of the warehouse at a market are handled.
Result<sim::orders::Outcome> set_handling(const world::World& world, state::State& state,
                                          derived::Derived& derived, ids::HouseIx house,
                                          const sim::orders::kind::SetHandling& order,
                                          bool on_arrival);

// Keeps the order on the convoy at that position to run again on its arrival: a copy joins
// its waiting list unless the order already runs from there (`pending`). Done, "waits for
// the convoy".
sim::orders::Outcome wait_on(state::State& state, ids::HouseIx house, std::size_t convoy,
                             const sim::orders::Order& order, bool pending);
// The house pays an amount to the townsfolk of a market: the wen paid.
Result<std::int64_t> pay_towns(const world::World& world, state::State& state,
                               derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                               double amount, ledger::Kind kind);
// A refusal with that text.
sim::orders::Outcome fail(std::string text);
// All the house's money: its balance and all its purses.
std::int64_t funds(const state::State& state, ids::HouseIx house);

}  // namespace sim::house::orders
