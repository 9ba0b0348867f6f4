// A trade order for a convoy standing at the market: its purchase, its sale (the visit's
// collection, the shop offers, the part above the grain cap, ready money and credit), and a
// forfeited share of its cargo.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "automation/legs.hpp"
#include "border/trades.hpp"
#include "grain_orders.hpp"
#include "handling.hpp"
#include "house/books.hpp"
#include "house/orders.hpp"
#include "house/trade_order/steps.hpp"
#include "house_rec.hpp"
#include "information/lies.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "letters/partners.hpp"
#include "market/trade.hpp"
#include "occasions/convoy_trade.hpp"
#include "polities/house_trade.hpp"
#include "shops/offers.hpp"
#include "state.hpp"
#include "trade_credit.hpp"
#include "trade_credit/cargo.hpp"
#include "unlawful/seized.hpp"
#include "world.hpp"

namespace sim::house::orders::steps {

namespace {

using sim::orders::Outcome;
using sim::orders::queued::Fill;
using sim::orders::queued::Prepared;
using trade_credit::cargo::basis_of;

double units_in(ids::Qty q) { return static_cast<double>(q) / static_cast<double>(ids::kUnit); }

std::int64_t held(const std::vector<std::int64_t>& v, ids::Good g) {
  return g.i() < v.size() ? v[g.i()] : 0;
}

// The convoy with that id; it is looked up again when a pooled trade completes.
Convoy* convoy_by_id(state::State& state, ids::HouseIx house, std::uint32_t id,
                     std::size_t* pos = nullptr) {
  House& h = state.houses[house];
  for (std::size_t i = 0; i < h.convoys.size(); ++i)
    if (h.convoys[i].id == id) {
      if (pos) *pos = i;
      return &h.convoys[i];
    }
  return nullptr;
}

// Marks the convoy's first unused agreed margin for the market, good and side as used.
void use_margin(Convoy& c, ids::Mkt market, ids::Good good, bargain::Side side) {
  for (bargain::Bargain& b : c.bargains)
    if (b.market == market && b.good == good && b.side == side &&
        b.status == bargain::ExchangeStatus::Agreed && !b.used) {
      b.used = true;
      return;
    }
}

void add_earned(Convoy& c, std::int32_t day, std::int64_t amount) {
  const std::int32_t year = day / 360;
  if (!c.earned || c.earned->year != year) c.earned = Earned{year, 0};
  c.earned->net += amount;
}

// Lowers the convoy's cargo and basis of the good; an emptied good keeps no basis.
void take_cargo(Convoy& c, ids::Good g, ids::Qty units, std::int64_t basis) {
  if (g.i() >= c.cargo.size()) c.cargo.resize(g.i() + 1, 0);
  if (g.i() >= c.cost_basis.size()) c.cost_basis.resize(g.i() + 1, 0);
  c.cargo[g.i()] -= units;
  c.cost_basis[g.i()] -= basis;
  if (c.cargo[g.i()] <= 0) {
    c.cargo[g.i()] = 0;
    c.cost_basis[g.i()] = 0;
  }
}

// ---- purchase ----

struct ConvoyBuy {
  trade::Purchase purchase;
  Ctx ctx;
  Chosen convoy;
  double room = 0;
};

Result<Outcome> complete_convoy_buy(const world::World& world, state::State& state,
                                    derived::Derived& derived, const ConvoyBuy& w,
                                    const trade::TradeDone& done, std::int64_t before) {
  const Ctx& ctx = w.ctx;
  const ids::Qty got = done.first;
  if (got <= 0) return fail("nothing bought: price above the limit, no stock, or no cash");
  const std::int64_t spent = before - funds(state, ctx.house);
  House& h = state.houses[ctx.house];
  if (ctx.automatic) automation::round::bought(h.round.outward, w.convoy.id, spent);
  std::size_t pos = w.convoy.pos;
  Convoy* c = convoy_by_id(state, ctx.house, w.convoy.id, &pos);
  if (c == nullptr) return err_text("the convoy of a finished purchase is gone");
  if (w.convoy.margin) use_margin(*c, ctx.ask.market, ctx.ask.good, bargain::Side::Buy);
  // A pooled purchase is carried in the pool's running total by the purchase itself; the
  // goods still come aboard through the convoy's scales.
  const handling::Goods line{ctx.ask.good, got, spent};
  const double weight = units_in(done.second) * world.goods[ctx.ask.good.i()].weight_jin;
  handling::begin_incoming(world, state, ctx.house, handling::Convoy{w.convoy.id}, std::nullopt,
                           std::span<const handling::Goods>(&line, 1), weight);
  if (ctx.crossing) {
    border::add_traded(world, state, *ctx.crossing, ctx.ask.good, units_in(got));
    if (spent > 0 && border::coin_banned(world, state))
      border::add_banned_coin(state, *ctx.crossing, spent);
  }
  SIM_CHECK(occasions::convoy::buy(world, state, derived, ctx.house, pos, spent, ctx.ask.market,
                                   ctx.ask.good));
  return Outcome::with_bargains(
      Outcome::done(fmt::format("bought {} for {}", tenths(got), spent)), done.settlement);
}

Result<trade::TradeDone> finish_buy(const world::World& world, state::State& state,
                                    derived::Derived& derived, const ConvoyBuy& w,
                                    const std::optional<Fill>& fill, trade::Carried* carried) {
  if (fill)
    return w.purchase.finish(world, state, derived, fill->units, fill->value, fill->price, false,
                             carried);
  const trade::PurchaseQuote q =
      w.purchase.quote(world, state, derived, w.ctx.ask.qty, w.ctx.ask.price, w.room);
  const double per_unit = q.units > 0 ? q.cost / units_in(q.units) : 0.0;
  return w.purchase.finish(world, state, derived, q.units, q.cost, per_unit, false, nullptr);
}

// ---- sale ----

// What the steps before the ready sale did, for its completion.
struct ConvoySale {
  trade::Sale sale;  // the ready part
  Ctx ctx;
  Chosen convoy;
  ids::Qty free = 0;          // F
  std::int64_t free_basis = 0;  // Z
  trade_credit::cargo::ShopsTook shops;
  trade::TradeDone over;  // sold above the grain cap
  std::int64_t over_basis = 0;
  ids::Qty left = 0;  // A
  std::int64_t left_basis = 0;
  double press = 1;
  double above_cap = 0;
  bool on_credit = false;
};

trade::Sale make_sale(const world::World& world, const state::State& state,
                      derived::Derived& derived, const Ctx& ctx, const Chosen& convoy,
                      double press) {
  trade::Sale s = trade::Sale::make(world, state, derived, ctx.house, ctx.ask.market,
                                    ctx.ask.good, convoy.leads, convoy.man, convoy.margin, false,
                                    false, ctx.ask.price, press);
  s.source = trade::AtConvoy{convoy.id};
  return s;
}

Result<Outcome> complete_convoy_sale(const world::World& world, state::State& state,
                                     derived::Derived& derived, const ConvoySale& w,
                                     const trade::TradeDone& ready) {
  const Ctx& ctx = w.ctx;
  const ids::Good good = ctx.ask.good;
  const ids::Mkt market = ctx.ask.market;
  const ids::Qty unsold = w.free - w.shops.units - w.over.first;
  const std::int64_t unsold_basis = w.free_basis - w.shops.basis - w.over_basis;

  ids::Qty handed = ready.first;  // R
  std::int64_t basis = basis_of(unsold_basis, handed, unsold);  // b
  ids::Qty sold = ready.forfeited ? 0 : handed;
  std::int64_t forfeited_cost = ready.forfeited ? basis : 0;
  std::int64_t net = ready.net;
  std::optional<sim::orders::Settlement> settlement = ready.settlement;
  bool forfeited = ready.forfeited;

  ids::Qty credit_units = 0;
  std::int64_t credit_basis = 0;
  std::int64_t credit_amount = 0;
  std::optional<sim::orders::Settlement> credit_settlement;
  std::optional<std::string> reason;
  if (w.on_credit && w.left - handed >= 1) {
    const ids::Qty offered = w.left - handed;
    const std::int64_t offered_basis = w.left_basis - basis;
    SIM_TRY(const trade_credit::cargo::Delivery delivery,
            trade_credit::cargo::deliver_known(world, state, derived,
                                               state.houses[ctx.house].holder, ctx.house,
                                               offered, ctx.ask.price, w.press, good, market,
                                               offered_basis));
    if (const auto* d = std::get_if<trade_credit::cargo::Delivered>(&delivery)) {
      credit_units = d->units;
      credit_basis = d->basis;
      credit_amount = d->amount;
      credit_settlement = d->settlement;
    } else {
      reason = std::get<std::string>(delivery);
    }
    const ids::Qty rest = offered - credit_units;
    if (rest >= 1) {
      const trade::Sale again = make_sale(world, state, derived, ctx, w.convoy, w.press);
      SIM_TRY(const trade::TradeDone more,
              again.finish(world, state, derived, again.quote(world, state, derived, units_in(rest)),
                           0.0, false, ctx.conduct, ctx.official, w.convoy.id));
      const std::int64_t share = basis_of(offered_basis - credit_basis, more.first, rest);
      handed += more.first;
      basis += share;
      if (more.forfeited)
        forfeited_cost += share;
      else
        sold += more.first;
      net += more.net;
      if (!settlement) settlement = more.settlement;
      forfeited = forfeited || more.forfeited;
    }
  }
  handed += w.over.first;
  basis += w.over_basis;
  if (w.over.forfeited)
    forfeited_cost += w.over_basis;
  else
    sold += w.over.first;
  net += w.over.net;
  if (!settlement) settlement = w.over.settlement;
  forfeited = forfeited || w.over.forfeited;

  if (handed < 1 && credit_units < 1 && w.shops.units < 1)
    return fail(reason ? *reason
                       : std::string("nothing sold: price below the limit or the market has no cash"));

  if (handed > 0 && w.press < 0.999999999 && net > 0)
    information::lies::note_pressed(
        state, state.day,
        std::max(0.0, static_cast<double>(net) / w.press - static_cast<double>(net)));

  std::size_t pos = w.convoy.pos;
  if (convoy_by_id(state, ctx.house, w.convoy.id, &pos) == nullptr)
    return err_text("the convoy of a finished sale is gone");
  House& h = state.houses[ctx.house];
  std::string shops_part;
  if (w.shops.units >= 1) {
    if (ctx.crossing && (w.shops.cash >= 1 || w.shops.credit >= 1))
      border::add_traded(world, state, *ctx.crossing, good, units_in(w.shops.units));
    if (w.shops.cash >= 1) {
      books::convoy_sale(h, pos, w.shops.cash, w.shops.cash_basis);
      add_earned(h.convoys[pos], state.day, w.shops.cash - w.shops.cash_basis);
    }
    take_cargo(h.convoys[pos], good, w.shops.units, w.shops.basis);
    shops_part = fmt::format("shops took {}, cash {}, on credit {}; ", tenths(w.shops.units),
                             w.shops.cash, w.shops.credit);
  }
  if (credit_units >= 1) {
    if (ctx.crossing) border::add_traded(world, state, *ctx.crossing, good, units_in(credit_units));
    take_cargo(h.convoys[pos], good, credit_units, credit_basis);
  }
  SIM_CHECK(occasions::convoy::sale(world, state, derived, ctx.house, pos, market, good,
                                    w.shops.cash + net, w.shops.credit + credit_amount));
  House& hh = state.houses[ctx.house];
  Convoy& c = hh.convoys[pos];
  const ids::Qty aside = w.shops.units + credit_units;
  if (handed > 0) {
    const ids::Qty gone = std::min(handed, w.free - aside);  // R′
    if (ctx.crossing)
      border::add_traded(world, state, *ctx.crossing, good,
                         units_in(std::min(sold, w.free - aside)));
    SIM_CHECK(letters::convoy_sold(world, state, derived, ctx.house, w.convoy.id, good, gone,
                                   basis, net));
    books::convoy_sale(hh, pos, net, basis);
    if (forfeited_cost >= 1)
      automation::round::cargo_lost(hh.round.outward, w.convoy.id, forfeited_cost);
    if (w.convoy.margin) use_margin(c, market, good, bargain::Side::Sell);
    add_earned(c, state.day, net - basis);
    take_cargo(c, good, gone, basis);
    handling::unload(world, state, ctx.house, handling::Convoy{w.convoy.id}, good, gone + aside);
  } else {
    if (w.convoy.margin && credit_amount >= 1) use_margin(c, market, good, bargain::Side::Sell);
    if (aside > 0)
      handling::unload(world, state, ctx.house, handling::Convoy{w.convoy.id}, good, aside);
  }

  const trade::TradeDone whole{settlement, handed, ready.second + w.over.second, net, forfeited};
  if (handed > 0) {
    const Outcome own = sale_outcome(whole, ctx.official);
    if (credit_units < 1 && shops_part.empty())
      return Outcome::with_bargains(own, credit_settlement);
    const std::string text = std::get<sim::orders::Done>(own).detail.value_or("");
    std::string joined =
        credit_units >= 1 ? fmt::format("{}{}; delivered {} on credit for {}", shops_part, text,
                                        tenths(credit_units), credit_amount)
                          : shops_part + text;
    return Outcome::with_bargains(Outcome::done(std::move(joined)), settlement,
                                  credit_settlement);
  }
  std::string text;
  if (credit_units >= 1) {
    text = fmt::format("{}delivered {} on credit for {}", shops_part, tenths(credit_units),
                       credit_amount);
  } else {
    text = shops_part;
    if (text.size() >= 2) text.resize(text.size() - 2);  // the trailing "; "
  }
  return Outcome::with_bargains(Outcome::done(std::move(text)), settlement, credit_settlement);
}

Result<Outcome> finish_ready(const world::World& world, state::State& state,
                             derived::Derived& derived, const ConvoySale& w,
                             const trade::SaleQuote& quote) {
  SIM_TRY(const trade::TradeDone done,
          w.sale.finish(world, state, derived, quote, w.above_cap, false, w.ctx.conduct,
                        w.ctx.official, w.convoy.id));
  return complete_convoy_sale(world, state, derived, w, done);
}

}  // namespace

Result<Outcome> convoy_buy(const world::World& world, state::State& state,
                           derived::Derived& derived, const Ctx& ctx, const Chosen& convoy) {
  const double room = trade::convoy_room(world, state, ctx.house, convoy.pos);
  if (room <= 0) return fail("the convoy is full");
  if (!has_cash(world, state, ctx)) return fail("no cash");
  ConvoyBuy w{trade::Purchase::make(world, state, ctx.house, ctx.ask.market, ctx.ask.good,
                                    convoy.leads, convoy.man, convoy.margin, false, false,
                                    ctx.cash_limit),
              ctx, convoy, room};
  w.purchase.source = trade::AtConvoy{convoy.id};
  w.ctx.prepared = nullptr;
  if (ctx.pooled) {
    Prepared p{Prepared::Buy{w.purchase.line(world, state, derived, ctx.ask.qty, ctx.ask.price,
                                             room),
                             w.purchase.bill()},
               {}};
    p.finish = [w](const world::World& wo, state::State& st, derived::Derived& de,
                   const std::optional<Fill>& fill, trade::Carried* carried) -> Result<Outcome> {
      const std::int64_t before = funds(st, w.ctx.house);
      SIM_TRY(const trade::TradeDone done, finish_buy(wo, st, de, w, fill, carried));
      return complete_convoy_buy(wo, st, de, w, done, before);
    };
    *ctx.prepared = std::move(p);
    return Outcome::waits();
  }
  const std::int64_t before = funds(state, ctx.house);
  if (ctx.resident || ctx.qingtang) {
    const ids::Qty units =
        ids::qty(std::fmin(room / world.goods[ctx.ask.good.i()].weight_jin, ctx.ask.qty));
    const auto conduct = static_cast<std::uint8_t>(ctx.conduct);
    SIM_TRY(const trade::TradeDone done,
            ctx.resident ? polities::resident_market::trade_with_conduct(
                               world, state, derived, *ctx.resident, ctx.house, ctx.ask.good,
                               ctx.ask.price, units, false, conduct)
                         : polities::qingtang::trade(world, state, derived, ctx.house,
                                                     ctx.ask.good, ctx.ask.price, units, false,
                                                     conduct));
    return complete_convoy_buy(world, state, derived, w, done, before);
  }
  SIM_TRY(const trade::TradeDone done, finish_buy(world, state, derived, w, std::nullopt, nullptr));
  return complete_convoy_buy(world, state, derived, w, done, before);
}

Result<Outcome> convoy_sell(const world::World& world, state::State& state,
                            derived::Derived& derived, const Ctx& ctx, const Chosen& convoy) {
  const ids::Mkt market = ctx.ask.market;
  const ids::Good good = ctx.ask.good;
  const House& h = state.houses[ctx.house];
  const Convoy& c = h.convoys[convoy.pos];
  const ids::Qty aboard = held(c.cargo, good);
  const ids::Qty free = aboard - letters::space_aboard(state, ctx.house, convoy.id, good);
  if (free <= 0) return fail("the convoy holds none");
  const bool partners = letters::partners_on(state, ctx.house, convoy.id, good);
  const bool open_market = ctx.ordinary() && !ctx.qingtang;
  const bool shops_possible = open_market && !partners && !ctx.official &&
                              shops::offers::possible(world.province_count, state, market);

  ConvoySale w;
  w.ctx = ctx;
  w.ctx.prepared = nullptr;
  w.convoy = convoy;
  w.free = free;
  w.free_basis = js::round_wen(static_cast<double>(free) / static_cast<double>(aboard) *
                               static_cast<double>(held(c.cost_basis, good)));
  w.press = market == h.seat ? 1.0 : information::lies::arrival_press(state, market, good);
  w.on_credit = ctx.ask.credit && open_market && !partners &&
                (market.i() < world.province_count ||
                 (market.i() >= world.first_county() &&
                  market.i() < world.first_county() + world.county_count));
  const ids::Holder holder = h.holder;
  const std::optional<std::int32_t> arrived = c.arrived;

  SIM_TRY(const std::int64_t collected,
          trade_credit::collect_visit(world, state, derived, holder, market, 0));
  if (!(arrived == state.day && collected == 0))
    SIM_CHECK(occasions::convoy::collect(world, state, derived, ctx.house, market, collected));

  const ids::Qty offered = std::min(free, ids::qty(ctx.ask.qty));  // U
  const std::int64_t offered_basis = basis_of(w.free_basis, offered, free);
  trade_credit::cargo::Seller seller{ctx.house,   convoy.leads, convoy.man,
                                     static_cast<std::uint8_t>(ctx.conduct),
                                     holder,      market,       good,
                                     offered,     offered_basis, ctx.ask.price,
                                     w.press,     ctx.ask.credit};
  SIM_TRY(w.shops, trade_credit::cargo::shops(world, state, derived, seller, shops_possible));
  w.above_cap = w.shops.above_cap;

  if (open_market && ctx.automatic && !ctx.official && ctx.ask.price == 0) {
    SIM_TRY(w.over, trade::sell_over_cap(world, state, derived, ctx.house, market, good,
                                         offered - w.shops.units, convoy.leads, convoy.man,
                                         convoy.margin, false, ctx.conduct, convoy.id, w.press,
                                         w.above_cap));
    if (w.over.first > 0) w.above_cap = 0;
  }
  w.left = offered - w.shops.units - w.over.first;
  w.over_basis = basis_of(w.free_basis - w.shops.basis, w.over.first, free - w.shops.units);
  w.left_basis = basis_of(w.free_basis - w.shops.basis - w.over_basis, w.left,
                          free - w.shops.units - w.over.first);

  const ids::Qty ready =
      w.on_credit && w.left >= 1
          ? trade_credit::cargo::ready_share(world, state, derived, holder, market, good, w.left)
          : w.left;
  const ids::Qty n = std::min(w.left, ready);
  w.sale = make_sale(world, state, derived, ctx, convoy, w.press);

  if (ctx.pooled && n > 0) {
    Prepared p{Prepared::Sell{w.sale.line(world, state, n)}, {}};
    p.finish = [w, n](const world::World& wo, state::State& st, derived::Derived& de,
                      const std::optional<Fill>& fill, trade::Carried*) -> Result<Outcome> {
      const trade::SaleQuote q = fill ? quote_of(*fill) : w.sale.quote(wo, st, de, units_in(n));
      return finish_ready(wo, st, de, w, q);
    };
    *ctx.prepared = std::move(p);
    return Outcome::waits();
  }
  if (n < 1) {
    if (w.above_cap >= 1) {
      const std::optional<std::uint32_t> kin =
          convoy.leads ? std::optional<std::uint32_t>(convoy.man) : std::nullopt;
      SIM_TRY(const bool ignored, grain_orders::sold_above_cap(world, state, derived, ctx.house,
                                                               market, w.above_cap, good, kin));
      (void)ignored;
    }
    return complete_convoy_sale(world, state, derived, w, trade::TradeDone{});
  }
  if (ctx.resident || ctx.qingtang) {
    const ids::Qty units = std::min(n, ids::qty(ctx.ask.qty));
    const auto conduct = static_cast<std::uint8_t>(ctx.conduct);
    SIM_TRY(const trade::TradeDone done,
            ctx.resident ? polities::resident_market::trade_with_conduct(
                               world, state, derived, *ctx.resident, ctx.house, good,
                               ctx.ask.price, units, true, conduct)
                         : polities::qingtang::trade(world, state, derived, ctx.house, good,
                                                     ctx.ask.price, units, true, conduct));
    return complete_convoy_sale(world, state, derived, w, done);
  }
  return finish_ready(world, state, derived, w,
                      w.sale.quote(world, state, derived, std::fmin(units_in(n), ctx.ask.qty)));
}

}  // namespace sim::house::orders::steps

namespace sim::house::orders {

Result<std::int64_t> forfeit_good(const world::World& world, state::State& state,
                                  derived::Derived& derived, ids::HouseIx house,
                                  std::size_t convoy, ids::Mkt market, ids::Good good,
                                  double share) {
  House& h = state.houses[house];
  if (convoy >= h.convoys.size()) return err_text("forfeit: no such convoy");
  if (good.i() >= world.goods.size()) return err_text(fmt::format("forfeit: no good {}", good.i()));
  const ids::Qty cargo = steps::held(h.convoys[convoy].cargo, good);
  const double q = static_cast<double>(cargo) / static_cast<double>(ids::kUnit);
  const double part = share * q;
  const double f = part != part ? q : std::fmin(q, part);
  if (!(f > 0)) return std::int64_t{0};
  const ids::Holder holder = h.holder;
  const std::uint32_t id = h.convoys[convoy].id;
  const std::int64_t before = funds(state, house);
  const market::Lot lot{world.goods[good.i()].base_price, market, good};
  SIM_TRY(const market::Deal deal,
          market::sell_payable(state, derived, market::PaymentRoute::market(world), lot, holder,
                               f, ledger::Kind::Seizure));
  const ids::Qty taken = ids::qty(f);
  const ids::Qty unsold = std::max<ids::Qty>(0, taken - deal.units);
  if (unsold > 0) unlawful::to_state(world, state, derived, market, good, unsold);

  House& hh = state.houses[house];
  Convoy& c = hh.convoys[convoy];
  const ids::Qty kept = std::max<ids::Qty>(0, cargo - taken);
  const std::int64_t old_basis = steps::held(c.cost_basis, good);
  const std::int64_t new_basis = js::round_wen(
      static_cast<double>(kept) / static_cast<double>(ids::kUnit) *
      static_cast<double>(old_basis) / q);
  if (good.i() >= c.cost_basis.size()) c.cost_basis.resize(good.i() + 1, 0);
  c.cargo[good.i()] = kept;
  c.cost_basis[good.i()] = new_basis;
  automation::round::cargo_lost(hh.round.outward, id, old_basis - new_basis);
  if (deal.coin > 0)
    books::reclassify(hh, state.day, ledger::Kind::Seizure, "forfeitSale", deal.coin, true);
  return funds(state, house) - before;
}

}  // namespace sim::house::orders
