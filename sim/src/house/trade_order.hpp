#pragma once
// A house's "buy" and "sell" at a market, for one of its convoys standing there or for its
// warehouse there: checked, priced, settled at once or left for the pooled day price.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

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
namespace sim::orders {
struct Order;
struct Outcome;
namespace queued {
struct Prepared;
}
}  // namespace sim::orders
namespace sim::house::trade {
struct TradeDone;
}

namespace sim::house::orders {

// What the order asks of the trade, read from its kind by the house's executor.
struct TradeAsk {
  double qty = 0;    // wanted units
  double price = 0;  // the highest price of a purchase, the lowest of a sale
  bool sell = false;
  bool warehouse = false;  // else a convoy
  std::optional<std::uint32_t> convoy;
  ids::Mkt market;
  ids::Good good;
  bool credit = false;
};

// `arrival`: the order runs from a convoy's waiting list; `prepared`: the queue's slot when
// it pools the day's trades.
Result<sim::orders::Outcome> trade_order(
    const world::World& world, state::State& state, derived::Derived& derived,
    ids::HouseIx house, const sim::orders::Order& order, const TradeAsk& ask, bool arrival,
    const std::optional<polities::resident_market::ResidentMarket>& resident,
    std::optional<sim::orders::queued::Prepared>* prepared);

// The outcome of a finished sale: "sold {:.1} for {}", or what was forfeited.
sim::orders::Outcome sale_outcome(const trade::TradeDone& sale, bool official);

// How many units of transport kind `kind` (0 boat .. 3 pack) the convoy's town buys of `n`,
// and at what price per unit; or the refusal.
std::variant<std::pair<double, std::int64_t>, std::string> transport_sale(
    const world::World& world, const state::State& state, ids::HouseIx house,
    std::size_t convoy, std::uint8_t kind, double n);

// Forfeits a share of the convoy's cargo of the good at the market: the coin the house gained.
Result<std::int64_t> forfeit_good(const world::World& world, state::State& state,
                                  derived::Derived& derived, ids::HouseIx house,
                                  std::size_t convoy, ids::Mkt market, ids::Good good,
                                  double share);

}  // namespace sim::house::orders
