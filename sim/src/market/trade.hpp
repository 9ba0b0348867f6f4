#pragma once
// Buying from and selling to a market: prices, quotes that change nothing, and the trades
// that move coin, goods and figures. A market is a pool of stock priced on its cell's
// curve: a purchase costs the area under the curve between the stock after and before it,
// a sale brings the area between the stock before and after.
//
// Quantities handed in are units (64-bit floats); stock and every quantity that moves are
// millionths, coin is whole wen. A market's own holder row is its market index.
#include <cstdint>
#include <optional>

#include "core/result.hpp"
#include "ids.hpp"
#include "ledger.hpp"
#include "market/curve_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::market {

struct Markets;
struct Curves;

// The priced cell a trade works on; prices in wen are curve prices × factor.
struct Lot {
  double factor = 0;  // as a rule the good's base price in wen per unit
  ids::Mkt market;
  ids::Good good;
};

// What the guilds are told of a market payment.
struct GuildContext {
  ids::Good good;
  bool shop = false;
};

// How the coin of a trade moves.
struct PaymentRoute {
  enum class Tag : std::uint8_t {
    Ledger,       // a plain ledger payment between the two holders
    Market,       // through pay_market; a sale names its good to the guilds
    MarketPlain,  // through pay_market without guild context
    Guild,        // through pay_market with the caller's guild context
    None,         // goods move without coin
  };
  Tag tag = Tag::Ledger;
  const world::World* world = nullptr;  // for the pay_market routes
  std::optional<GuildContext> guild;    // for Guild

  static PaymentRoute ledger() { return {}; }
  static PaymentRoute market(const world::World& w) { return {Tag::Market, &w, {}}; }
  static PaymentRoute plain(const world::World& w) { return {Tag::MarketPlain, &w, {}}; }
  static PaymentRoute guilds(const world::World& w, GuildContext c) { return {Tag::Guild, &w, c}; }
  static PaymentRoute none() { return {Tag::None, nullptr, {}}; }
};

// Units (millionths) and coin (whole wen) of a quote or a trade.
struct Deal {
  ids::Qty units = 0;
  std::int64_t coin = 0;
  bool operator==(const Deal&) const = default;
};

// ---- prices (read the stored curve, or one built now for a marked cell) ----

// Wen per unit at the current stock, capped.
double unit_price(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                  double factor);
// A fixed curve's own price × factor, limited by the first cap only; else unit_price.
double season_price(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                    double factor);
// Units the market takes before its price falls to p (curve units); +inf for p ≤ 0.
double units_above_factor(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                          double p);

// ---- quotes (change nothing but, at most, one marked cell's stored curve) ----

// round(quantity) millionths, at most the stock, and their cost.
Deal quote_buy(const Markets& grid, Curves& curves, const Lot& lot, double quantity);
// The largest purchase from a stock of `stock` millionths whose cost fits `cash`; a
// wanted quantity that is not a number is the whole stock.
Deal quote_buy_on(ids::Qty stock, const curve::Curve& curve, double factor, double wanted,
                  double cash);
// round(quantity) millionths and what they fetch at bid factor `bid`.
Deal quote_sell(const Markets& grid, Curves& curves, const Lot& lot, double quantity, double bid);
double buy_cost_raw(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                    double factor, double q);
std::int64_t buy_cost(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                      double factor, double q);
double sell_value_raw(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                      double factor, double q);
// Units (at most `wanted`) the market takes for at most `cash` wen, at full bid.
double units_for_cash(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                      double factor, double cash, double wanted);
// The same at the market's bid factor.
double units_for_cash_at_bid(const state::State& state, const Curves& curves, ids::Mkt m,
                             ids::Good g, double factor, double cash, double wanted);
// Units a buyer gets for at most `money` wen.
double units_for_money(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                       double factor, double money, double wanted);
// 1 while the market holds its usual cash (or has none set), else its share of it.
double bid_factor(const state::State& state, ids::Mkt m);

// ---- trades (on the calling thread, with the state and caches held exclusively) ----

Result<Deal> buy(state::State& state, derived::Derived& derived, const PaymentRoute& route,
                 const Lot& lot, ids::Holder buyer, double quantity, ledger::Kind kind);
// Completes a quoted purchase of `units` for `cost`. The flow book sees the state's side
// when `state_side` is set, else `booked`'s.
Result<Deal> take_bought(state::State& state, derived::Derived& derived,
                         const PaymentRoute& route, ids::Mkt m, ids::Good g, ids::Holder buyer,
                         bool state_side, ids::Holder booked, ids::Qty units, std::int64_t cost,
                         ledger::Kind kind);
// The largest purchase of at most `wanted` units that `cash` pays for; notes no ask.
Result<Deal> buy_up_to(state::State& state, derived::Derived& derived,
                       const PaymentRoute& route, const Lot& lot, ids::Holder buyer,
                       double wanted, double cash, ledger::Kind kind);
// Takes `units` out of the stock, never below 0, the market's shops selling their part
// first; returns the units taken.
Result<ids::Qty> settle_purchase(state::State& state, derived::Derived& derived, ids::Mkt m,
                                 ids::Good g, ids::Qty units, std::int64_t paid);
// settle_purchase, then the carriers' purchase is noted. No payment, no booking.
Result<ids::Qty> take_purchase(state::State& state, derived::Derived& derived, ids::Mkt m,
                               ids::Good g, ids::Qty units, std::int64_t paid);
struct Taken {
  ids::Qty taken = 0;
  ids::Qty left = 0;
  bool operator==(const Taken&) const = default;
};
// Takes at most the stock out, never a negative amount; nothing is paid or booked.
Taken take_stock(Markets& grid, ids::Mkt m, ids::Good g, ids::Qty units);
Result<Deal> sell(state::State& state, derived::Derived& derived, const PaymentRoute& route,
                  const Lot& lot, ids::Holder seller, double quantity, ledger::Kind kind);
Result<Deal> sell_at_bid(state::State& state, derived::Derived& derived,
                         const PaymentRoute& route, const Lot& lot, ids::Holder seller,
                         double quantity, ledger::Kind kind);
// Sells no more than the market's coin pays for.
Result<Deal> sell_payable(state::State& state, derived::Derived& derived,
                          const PaymentRoute& route, const Lot& lot, ids::Holder seller,
                          double quantity, ledger::Kind kind);
// Completes a sale of `units` for `proceeds`; the seller receives proceeds − margin. On
// the market routes the market then pays the margin to the broker, and a sale of kind
// "sale" goes into the market book.
Result<Deal> settle_bargained_sale(state::State& state, derived::Derived& derived,
                                   const PaymentRoute& route, const Lot& lot, ids::Holder seller,
                                   ids::Qty units, std::int64_t proceeds, ledger::Kind kind,
                                   std::int64_t margin);

// ---- payment ----

// Pays `amount` for a trade at market m; outside copper each side pays or is paid through
// its purse in the market's money area when it has one. A payment of other than 0 wen is
// then shown to the guilds, the agency and the remittances, in that order; the first of
// them to fail ends it with its message. Returns the wen paid.
Result<std::int64_t> pay_market(const world::World& world, state::State& state,
                                derived::Derived& derived, ids::Mkt m, ids::Holder payer,
                                double amount, ids::Holder payee, ledger::Kind kind,
                                const std::optional<GuildContext>& guild);
// The holder that pays or is paid for `holder` at market m: itself in the market's money
// area, else its purse there when it has one, else itself.
ids::Holder holder_at(state::State& state, ids::Holder holder, ids::Mkt m);

}  // namespace sim::market
