#pragma once
// The house's own orders: trade, moves, storing, building, assigning, borrowing and the
// house's settings. The door of orders offers every order here first.
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>

#include "core/result.hpp"
#include "ids.hpp"
#include "orders/values_rec.hpp"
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

// Sets how the goods of a convoy or of the warehouse at a market are handled; the order
// must be a "setHandling". `now`: the order may not wait for its convoy.
Result<sim::orders::Outcome> set_handling(const world::World& world, state::State& state,
                                          derived::Derived& derived, ids::HouseIx house,
                                          const sim::orders::Order& order, bool now);

// Builds a warehouse, workshop, branch or leased branch at the market. `keeper`: the
// branch's warehouse is left to a keeper.
Result<sim::orders::Outcome> build(const world::World& world, state::State& state,
                                   derived::Derived& derived, ids::HouseIx house,
                                   sim::orders::Building building, ids::Mkt market,
                                   std::optional<std::uint16_t> workshop, bool keeper);

// Which way goods go between a convoy and the house's warehouse at its market.
enum class StoreMode : std::uint8_t { Store = 0, Keeper = 1, Withdraw = 2 };

// Moves `qty` units of the good between the convoy of that id and the warehouse at the
// market. `order` is kept on the convoy when it must wait; `now`: it may not wait.
Result<sim::orders::Outcome> store(const world::World& world, state::State& state,
                                   derived::Derived& derived, ids::HouseIx house,
                                   const sim::orders::Order& order, std::uint32_t convoy,
                                   double qty, ids::Mkt market, ids::Good good, StoreMode mode,
                                   bool now);

// Puts a kin (or a hired hand) to a post. `rear`: only the checks, nothing changes.
Result<sim::orders::Outcome> assign(const world::World& world, state::State& state,
                                    derived::Derived& derived, ids::HouseIx house,
                                    std::uint32_t kin, const sim::orders::Assignment& to,
                                    bool rear);

// The vault lends to the house at the market (the seat when none is given). `pledge`: on
// the warehouse's stock of `good`.
Result<sim::orders::Outcome> borrow(const world::World& world, state::State& state,
                                    derived::Derived& derived, ids::HouseIx house,
                                    std::optional<ids::Mkt> market, double amount, bool pledge,
                                    ids::Good good);

// Keeps the order on the convoy at that position to run again on its arrival: a copy joins
// its waiting list unless the order already runs from there (`pending`). Done, "waits for
// the convoy".
sim::orders::Outcome wait_on(state::State& state, ids::HouseIx house, std::size_t convoy,
                             const sim::orders::Order& order, bool pending);
// The house pays an amount to the townsfolk of a market: the wen paid.
Result<std::int64_t> pay_towns(const world::World& world, state::State& state,
                               derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                               double amount, ledger::Kind kind);

// What a penalty takes of a convoy's cargo.
struct Penalty {
  double fraction = 0;  // 0 to 1 of every line
  ids::Mkt market;      // where the goods are forfeited
  bool vessels = false;  // its boats and ships go too
};
// Forfeits that share of every cargo line of the convoy at that position; stops at the
// first failing payment, leaving the lines before it forfeited.
Status forfeit(const world::World& world, state::State& state, derived::Derived& derived,
               ids::HouseIx house, std::size_t convoy, const Penalty& penalty);

// One sale as its detail text tells it.
struct SoldLot {
  std::int64_t qty = 0;       // millionths
  std::int64_t proceeds = 0;  // wen
  bool caught = false;        // caught and forfeited
};
// "sold {} for {}", or what was caught and forfeited; the quantity with one decimal.
std::string sale_text(const SoldLot& sale, bool false_declaration);

// A refusal with that text.
sim::orders::Outcome fail(std::string text);
// All the house's money: its balance and all its purses.
std::int64_t funds(const state::State& state, ids::HouseIx house);
// " (gloss)" of the term "gongping" for voyage messages, or nothing when the era has none.
std::string gloss(const world::World& world);

// x rounded half up; infinities stay.
double round_half_up(double x);
// A market of the realm: a province's or a county's.
bool at_home(const world::World& world, ids::Mkt market);
// The position of the house's convoy of that id, or none.
std::optional<std::size_t> find_convoy(const state::State& state, ids::HouseIx house,
                                       std::uint32_t id);
// "needs {} {}": the amount and the era's money unit.
sim::orders::Outcome needs(const derived::Derived& derived, std::int64_t amount);

}  // namespace sim::house::orders
