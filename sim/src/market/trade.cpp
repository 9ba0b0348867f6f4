#include "market/trade.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "agency.hpp"
#include "bargain.hpp"
#include "core/num.hpp"
#include "derived.hpp"
#include "guilds.hpp"
#include "holders.hpp"
#include "information/market_book.hpp"
#include "js.hpp"
#include "market.hpp"
#include "market/curves_rec.hpp"
#include "market_rec.hpp"
#include "money_areas/exchange.hpp"
#include "movement.hpp"
#include "run/accounts.hpp"
#include "shops.hpp"
#include "state.hpp"

namespace sim::market {

namespace {

constexpr double kMillion = 1'000'000.0;

double units_of(ids::Qty q) { return static_cast<double>(q) / kMillion; }

// The cost of taking `take` units out of a stock of `s` units.
double cost_down(const curve::Curve& c, double s, double take) {
  return c.area(s) - c.area(std::fmax(s - take, 0.0));
}

ids::Holder market_holder(ids::Mkt m) { return ids::Holder{m.v}; }

bool class_holder(const state::State& state, ids::Holder h) {
  if (h.i() >= state.holders.kind.size()) fatal("market trade: a holder beyond the holders");
  return state.holders.kind[h.i()] == holders::HolderKind::Class;
}

// The flow book's side of a holder, or of the state.
run::accounts::Side book_side(bool state_side, ids::Holder h) {
  using run::accounts::SideType;
  if (state_side) return {static_cast<std::uint32_t>(SideType::State), 0};
  return {static_cast<std::uint32_t>(SideType::Holder), h.v};
}

void book_trade(derived::Derived& derived, ids::Mkt m, run::accounts::Side side, ids::Good g,
                ids::Qty units, std::int64_t coin, ledger::Kind kind) {
  if (!derived.accounts || !derived.accounts->book) return;
  derived.accounts->book->trade(m.v, side, g.v, units, coin, kind);
}

// Pays along the route; `guild_good` names the good to the guilds where the route asks.
Result<std::int64_t> pay_route(state::State& state, derived::Derived& derived,
                               const PaymentRoute& route, ids::Mkt m, ids::Holder payer,
                               double amount, ids::Holder payee, ledger::Kind kind,
                               std::optional<GuildContext> named) {
  using Tag = PaymentRoute::Tag;
  if (route.tag == Tag::Ledger)
    return ledger::pay_with(state, derived.accounts, payer, payee, kind, amount, false);
  if (route.world == nullptr) fatal("market trade: a market payment without a world");
  std::optional<GuildContext> guild;
  if (route.tag == Tag::Market) guild = named;
  if (route.tag == Tag::Guild) guild = route.guild;
  return pay_market(*route.world, state, derived, m, payer, amount, payee, kind, guild);
}

bool asks_at(const curve::CurveCfg& cfg, ids::Mkt m, ids::Good g) {
  if (cfg.grain[g.i()] != 0) return true;
  for (const curve::Response& r : cfg.responses)
    if (r.market == m.i() && r.good == g.i() && r.flag != 0) return true;
  return false;
}

// Pays for a quoted purchase, takes the goods and books it; the ask is left to the caller.
Result<ids::Qty> pay_and_take(state::State& state, derived::Derived& derived,
                              const PaymentRoute& route, ids::Mkt m, ids::Good g,
                              ids::Holder buyer, bool state_side, ids::Holder booked,
                              ids::Qty units, std::int64_t cost, ledger::Kind kind) {
  std::int64_t handed = cost;
  if (route.tag != PaymentRoute::Tag::None) {
    SIM_TRY(const std::int64_t paid,
            pay_route(state, derived, route, m, buyer, static_cast<double>(cost),
                      market_holder(m), kind, std::nullopt));
    if (buyer != market_holder(m)) handed = paid;
  }
  SIM_TRY(const ids::Qty taken, settle_purchase(state, derived, m, g, units, handed));
  book_trade(derived, m, book_side(state_side, booked), g, -units, cost, kind);
  return taken;
}

}  // namespace

// ---- prices ----

double unit_price(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                  double factor) {
  const curve::Curve c = curves.curve(grid, m, g);
  return c.factor(units_of(grid.stock_of(m, g))) * factor;
}

double season_price(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                    double factor) {
  const std::size_t c = grid.cell(m, g);
  if (!(grid.set_reference[c] > 0)) return unit_price(grid, curves, m, g, factor);
  const double price = factor * grid.set_price[c];
  const double cap = grid.cap[c];
  return cap > 0 ? std::fmin(price, cap) : price;
}

double units_above_factor(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                          double p) {
  const curve::Curve c = curves.curve(grid, m, g);
  if (p > c.cap) return 0;
  return std::fmax(c.raw_stock_at(p) - units_of(grid.stock_of(m, g)), 0.0);
}

// ---- quotes ----

Deal quote_buy(const Markets& grid, Curves& curves, const Lot& lot, double quantity) {
  const curve::Curve& c = curves.fresh(grid, lot.market, lot.good);
  const ids::Qty stock = grid.stock_of(lot.market, lot.good);
  const ids::Qty units = std::min(ids::qty(quantity), stock);
  if (units <= 0) return {};
  const double s = units_of(stock);
  return {units, js::round_wen(cost_down(c, s, units_of(units)) * lot.factor)};
}

Deal quote_buy_on(ids::Qty stock, const curve::Curve& c, double factor, double wanted,
                  double cash) {
  const double h = units_of(stock);
  const double g = std::fmin(wanted, h);
  if (!(g > 0) || !(cash > 0)) return {};
  const double a = c.area(h);
  const double cost_of_g = (a - c.area(h - g)) * factor;
  ids::Qty v;
  double cost;
  if (cash < cost_of_g) {
    const double x = c.area_inv(a - cash / factor);
    const double q = std::fmax(h - x, 0.0);
    v = std::min(sat_i64(std::floor(std::fmin(g, q) * kMillion)), stock);
    cost = (a - c.area(h - units_of(v))) * factor;
    // Rounding in the inverse may leave the count a little above what the cash pays for.
    while (cost > cash && v > 0) {
      --v;
      cost = (a - c.area(h - units_of(v))) * factor;
    }
  } else {
    v = std::min(ids::qty(g), stock);
    cost = units_of(v) == g ? cost_of_g : (a - c.area(h - units_of(v))) * factor;
  }
  if (v <= 0) return {};
  return {v, js::round_wen(cost)};
}

Deal quote_sell(const Markets& grid, Curves& curves, const Lot& lot, double quantity,
                double bid) {
  const curve::Curve& c = curves.fresh(grid, lot.market, lot.good);
  const ids::Qty units = ids::qty(quantity);
  if (units <= 0) return {};
  const double s = units_of(grid.stock_of(lot.market, lot.good));
  return {units, js::round_wen(bid * (c.area(s + units_of(units)) - c.area(s)) * lot.factor)};
}

double buy_cost_raw(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                    double factor, double q) {
  const curve::Curve c = curves.curve(grid, m, g);
  return factor * cost_down(c, units_of(grid.stock_of(m, g)), q);
}

std::int64_t buy_cost(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                      double factor, double q) {
  return js::round_wen(buy_cost_raw(grid, curves, m, g, factor, q));
}

double sell_value_raw(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                      double factor, double q) {
  const curve::Curve c = curves.curve(grid, m, g);
  const double s = units_of(grid.stock_of(m, g));
  return factor * (c.area(s + q) - c.area(s));
}

double units_for_cash(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                      double factor, double cash, double wanted) {
  if (!(cash > 0) || !(wanted > 0)) return 0;
  const curve::Curve c = curves.curve(grid, m, g);
  return c.units_for_cash(units_of(grid.stock_of(m, g)), factor, cash, wanted, 1);
}

double units_for_cash_at_bid(const state::State& state, const Curves& curves, ids::Mkt m,
                             ids::Good g, double factor, double cash, double wanted) {
  if (!(cash > 0) || !(wanted > 0)) return 0;
  const curve::Curve c = curves.curve(state.markets, m, g);
  return c.units_for_cash(units_of(state.markets.stock_of(m, g)), factor, cash, wanted,
                          bid_factor(state, m));
}

double units_for_money(const Markets& grid, const Curves& curves, ids::Mkt m, ids::Good g,
                       double factor, double money, double wanted) {
  const curve::Curve c = curves.curve(grid, m, g);
  return c.units_for_money(units_of(grid.stock_of(m, g)), factor, money, wanted);
}

double bid_factor(const state::State& state, ids::Mkt m) {
  const std::int64_t usual = state.markets.usual_cash[m.i()];
  if (m.i() >= state.holders.coin.size()) fatal("market trade: a market without a holder row");
  const std::int64_t coin = state.holders.coin[m.i()];
  if (coin >= usual || usual <= 0) return 1;
  return static_cast<double>(std::max<std::int64_t>(coin, 0)) / static_cast<double>(usual);
}

// ---- trades ----

Result<Deal> buy(state::State& state, derived::Derived& derived, const PaymentRoute& route,
                 const Lot& lot, ids::Holder buyer, double quantity, ledger::Kind kind) {
  const Deal q = quote_buy(state.markets, derived.curves, lot, quantity);
  return take_bought(state, derived, route, lot.market, lot.good, buyer, false, buyer, q.units,
                     q.coin, kind);
}

Result<Deal> take_bought(state::State& state, derived::Derived& derived,
                         const PaymentRoute& route, ids::Mkt m, ids::Good g, ids::Holder buyer,
                         bool state_side, ids::Holder booked, ids::Qty units, std::int64_t cost,
                         ledger::Kind kind) {
  if (units == 0) return Deal{};
  SIM_TRY(auto moved, pay_and_take(state, derived, route, m, g, buyer, state_side, booked, units,
                                   cost, kind));
  (void)moved;
  const bool noted =
      note_county_grain_purchase(state, derived.curves, m, g, buyer, units, kind);
  if (kind != ledger::Kind::Inputs && !noted && !class_holder(state, buyer) &&
      asks_at(derived.curves.cfg, m, g))
    note_ask(state.markets, derived.curves, m, g, units_of(units));
  return Deal{units, cost};
}

Result<Deal> buy_up_to(state::State& state, derived::Derived& derived,
                       const PaymentRoute& route, const Lot& lot, ids::Holder buyer,
                       double wanted, double cash, ledger::Kind kind) {
  const curve::Curve& c = derived.curves.fresh(state.markets, lot.market, lot.good);
  const Deal q =
      quote_buy_on(state.markets.stock_of(lot.market, lot.good), c, lot.factor, wanted, cash);
  if (q.units == 0) return Deal{};
  SIM_TRY(auto moved, pay_and_take(state, derived, route, lot.market, lot.good, buyer, false,
                                   buyer, q.units, q.coin, kind));
  (void)moved;
  return q;
}

Result<ids::Qty> settle_purchase(state::State& state, derived::Derived& derived, ids::Mkt m,
                                 ids::Good g, ids::Qty units, std::int64_t paid) {
  const std::size_t c = state.markets.cell(m, g);
  const ids::Qty stock = state.markets.stock[c];
  const ids::Qty wanted = std::min(units, stock);
  SIM_CHECK(shops::sell_from_stock(state, derived, m, g, wanted, paid, stock));
  // The shelves are part of the stock, so what is left to take is read after they sold.
  ids::Qty& left = state.markets.stock[c];
  const ids::Qty taken = std::max(std::min(wanted, left), ids::Qty{0});
  left -= taken;
  return taken;
}

Result<ids::Qty> take_purchase(state::State& state, derived::Derived& derived, ids::Mkt m,
                               ids::Good g, ids::Qty units, std::int64_t paid) {
  SIM_TRY(const ids::Qty taken, settle_purchase(state, derived, m, g, units, paid));
  note_carrier_purchase(state, derived.curves, m, g, taken);
  return taken;
}

Taken take_stock(Markets& grid, ids::Mkt m, ids::Good g, ids::Qty units) {
  ids::Qty& stock = grid.stock[grid.cell(m, g)];
  const ids::Qty taken = std::max(std::min(units, stock), ids::Qty{0});
  stock -= taken;
  return {taken, stock};
}

Result<Deal> sell(state::State& state, derived::Derived& derived, const PaymentRoute& route,
                  const Lot& lot, ids::Holder seller, double quantity, ledger::Kind kind) {
  const Deal q = quote_sell(state.markets, derived.curves, lot, quantity, 1);
  return settle_bargained_sale(state, derived, route, lot, seller, q.units, q.coin, kind, 0);
}

Result<Deal> sell_at_bid(state::State& state, derived::Derived& derived,
                         const PaymentRoute& route, const Lot& lot, ids::Holder seller,
                         double quantity, ledger::Kind kind) {
  const Deal q = quote_sell(state.markets, derived.curves, lot, quantity, bid_factor(state, lot.market));
  return settle_bargained_sale(state, derived, route, lot, seller, q.units, q.coin, kind, 0);
}

Result<Deal> sell_payable(state::State& state, derived::Derived& derived,
                          const PaymentRoute& route, const Lot& lot, ids::Holder seller,
                          double quantity, ledger::Kind kind) {
  if (lot.market.i() >= state.holders.coin.size())
    fatal("market trade: a market without a holder row");
  const std::int64_t coin = state.holders.coin[lot.market.i()];
  const double w = static_cast<double>(std::max<std::int64_t>(coin, 0));
  const curve::Curve& c = derived.curves.fresh(state.markets, lot.market, lot.good);
  const double s = units_of(state.markets.stock_of(lot.market, lot.good));
  double q = quantity;
  if (q > 0 && (c.area(s + q) - c.area(s)) * lot.factor > w) {
    q = coin <= 0 ? 0 : std::floor(c.units_for_cash(s, lot.factor, w, q, 1) * kMillion) / kMillion;
  }
  if (!(q > 1e-9)) return Deal{};
  return sell(state, derived, route, lot, seller, q, kind);
}

Result<Deal> settle_bargained_sale(state::State& state, derived::Derived& derived,
                                   const PaymentRoute& route, const Lot& lot, ids::Holder seller,
                                   ids::Qty units, std::int64_t proceeds, ledger::Kind kind,
                                   std::int64_t margin) {
  if (units <= 0) return Deal{};
  const ids::Mkt m = lot.market;
  const ids::Good g = lot.good;
  const std::size_t c = state.markets.cell(m, g);
  if (route.tag != PaymentRoute::Tag::None) {
    SIM_TRY(auto paid, pay_route(state, derived, route, m, market_holder(m),
                                 static_cast<double>(proceeds - margin), seller, kind,
                                 GuildContext{g, false}));
    (void)paid;
    if (route.tag != PaymentRoute::Tag::Ledger) {
      SIM_CHECK(bargain::pay(*route.world, state, derived, m, market_holder(m), margin));
      if (kind == ledger::Kind::Sale) {
        const curve::Curve& fresh = derived.curves.fresh(state.markets, m, g);
        information::market_book::sale(*route.world, state, seller, lot, Deal{units, proceeds},
                                       fresh, units_of(state.markets.stock[c]));
      }
    }
  }
  state.markets.stock[c] += units;
  book_trade(derived, m, book_side(false, seller), g, units, proceeds, kind);
  if (!class_holder(state, seller)) {
    const double v = units_of(units);
    const double days = derived.curves.cfg.inflow_days;
    state.markets.arrivals[c] += v / days;
    state.markets.arrival_value[c] += v * (static_cast<double>(proceeds) / (lot.factor * v)) / days;
  }
  return Deal{units, proceeds - margin};
}

// ---- payment ----

Result<std::int64_t> pay_market(const world::World& world, state::State& state,
                                derived::Derived& derived, ids::Mkt m, ids::Holder payer,
                                double amount, ids::Holder payee, ledger::Kind kind,
                                const std::optional<GuildContext>& guild) {
  const auto& area = state.holders.area;
  if (m.i() >= area.size() || payer.i() >= area.size() || payee.i() >= area.size())
    fatal("market payment: a holder beyond the holders");
  const ids::Area here = area[m.i()];
  ids::Holder from = payer, to = payee;
  if (here.v != 0) {
    if (area[payer.i()] != here)
      if (auto p = money_areas::exchange::purse_in(state, payer, here)) from = *p;
    if (area[payee.i()] != here)
      if (auto p = money_areas::exchange::purse_in(state, payee, here)) to = *p;
  }
  SIM_TRY(const std::int64_t paid,
          from == payer && to == payee
              ? ledger::pay_with(state, derived.accounts, payer, payee, kind, amount, false)
              : money_areas::exchange::pay_through(state, derived.accounts, payer, from, amount,
                                                   to, kind));
  if (paid != 0) {
    SIM_CHECK(guilds::on_market_pay(world, state, derived, m, payer, payee, paid, kind, guild));
    SIM_CHECK(agency::on_market_pay(world, state, derived, m, payer, paid, kind));
    SIM_CHECK(movement::remit_on_pay(world, state, derived, m, payer, from, payee, paid, kind));
  }
  return paid;
}

ids::Holder holder_at(state::State& state, ids::Holder holder, ids::Mkt m) {
  const auto& area = state.holders.area;
  if (m.i() >= area.size() || holder.i() >= area.size())
    fatal("market payment: a holder beyond the holders");
  const ids::Area here = area[m.i()];
  if (area[holder.i()] == here) return holder;
  return money_areas::exchange::purse_in(state, holder, here).value_or(holder);
}

}  // namespace sim::market
