#pragma once
// Orders and the command queue.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <boost/json/fwd.hpp>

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
namespace sim::situations {
// A snapshot of who holds the markets in a crisis.
struct Holders;
}

namespace sim::orders {

struct Kind;
struct Order;
struct Outcome;
enum class WordSeller : std::uint8_t;
namespace queued {
// A trade left for settlement at the pooled day price.
struct Prepared;
}

// The system an order stands under, 0 to 5, or `kNoSystem` (6) for none.
std::uint8_t system_of(const Kind& kind);

// The first market, good or house the order names that the world or the state does not
// have, said as "names market 7, beyond the 5 markets of this era"; none when all are
// there. Orders read back from a save have met no parser's bounds.
std::optional<std::string> index_fault(const world::World& world, const state::State& state,
                                       const Order& order);

// Applies the queued commands.
Status apply_commands(const world::World& world, state::State& state, derived::Derived& derived);

// ---- the door every order of a house goes through ----

// Runs the order now for an answer: the door and the bookkeeping after it, the player's
// hand taking the convoy back from the automation, and in `moved` what changed in the
// house's holdings.
Result<Outcome> act(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::HouseIx house, const Order& order, boost::json::object& moved);

// The checks every order passes, then the module that owns the kind. `on_arrival` only
// when the order runs because its convoy arrived; `holders` none to read the live state;
// `prepared`, when given, lets a market trade be left there for pooled settlement.
Result<Outcome> execute_order(const world::World& world, state::State& state,
                              derived::Derived& derived, ids::HouseIx house, const Order& order,
                              bool on_arrival, const situations::Holders* holders,
                              std::optional<queued::Prepared>* prepared);

// The bookkeeping after an order ran: missions, upbringing, the firm's tally, the house
// message and the house plan. Gives the outcome back.
Result<Outcome> after_order(const world::World& world, state::State& state,
                            derived::Derived& derived, ids::HouseIx house, const Order& order,
                            Outcome outcome);

// The house message for an order's outcome, none where nothing is written.
std::optional<std::string> order_message(const Order& order, const Outcome& outcome);

// The market an order concerns, for the checks of openness.
std::optional<ids::Mkt> named_market(const world::World& world, const state::State& state,
                                     ids::HouseIx house, const Kind& kind);

// The convoy whose trade the order handles by hand.
std::optional<std::uint32_t> manual_trade_convoy(const Kind& kind);

// Whether the order's market is closed to the house under the power holding it. Open
// carries the house's resident market there, if any.
struct Open {
  std::optional<polities::resident_market::ResidentMarket> resident;
};
struct Closed {
  std::string message;
};
std::variant<Open, Closed> closure(const world::World& world, const state::State& state,
                                   ids::HouseIx house, const Kind& kind,
                                   const situations::Holders* holders);

// The word seller a text names, exactly as written.
std::optional<WordSeller> word_seller(std::string_view text);

}  // namespace sim::orders
