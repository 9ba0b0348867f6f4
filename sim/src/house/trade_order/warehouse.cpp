// A trade order for the house's warehouse at a market: plain, led by the house's trader
// there, the goods leaving or entering the warehouse through its scales.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "debts/sale_stock.hpp"
#include "firm/leases.hpp"
#include "firm/trader.hpp"
#include "handling.hpp"
#include "house.hpp"
#include "house/orders.hpp"
#include "house/trade_order/steps.hpp"
#include "house_rec.hpp"
#include "money_areas/exchange.hpp"
#include "polities/house_trade.hpp"
#include "premises/bought.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::orders::steps {

namespace {

using sim::orders::Outcome;
using sim::orders::queued::Fill;
using sim::orders::queued::Prepared;

constexpr double kNoRoom = std::numeric_limits<double>::infinity();

double units_of(ids::Qty q) { return static_cast<double>(q) / static_cast<double>(ids::kUnit); }

struct WareSale {
  trade::Sale sale;
  ids::Qty free = 0;
  ids::Qty sellable = 0;
  Ctx ctx;
};

Result<Outcome> complete_ware_sale(const world::World& world, state::State& state,
                                   derived::Derived& derived, const WareSale& w,
                                   const trade::TradeDone& done) {
  const Ctx& ctx = w.ctx;
  const ids::Qty sold = done.first;
  if (sold <= 0) return fail("nothing sold: price below the limit or the market has no cash");
  take_stored_with_cost(state, ctx.house, ctx.ask.market, ctx.ask.good, sold);
  handling::unload(world, state, ctx.house, handling::Warehouse{ctx.ask.market}, ctx.ask.good,
                   sold);
  if (sold <= w.free || done.forfeited) return sale_outcome(done, ctx.official);
  // The pledged part pays the vault from the house's purse in the market's money.
  ids::Holder payer = state.houses[ctx.house].holder;
  if (ctx.ordinary() && ctx.ask.market.i() < world.area_of_market.size() &&
      payer.i() < state.holders.area.size()) {
    const ids::Area area = world.area_of_market[ctx.ask.market.i()];
    if (area != state.holders.area[payer.i()])
      payer = money_areas::exchange::purse_in(state, payer, area).value_or(payer);
  }
  const std::int64_t net = std::max<std::int64_t>(done.net, 0);
  SIM_TRY(const std::int64_t repaid,
          debts::vault::repay_pledged(world, state, derived, ctx.house, ctx.ask.market,
                                      ctx.ask.good, w.free, sold, net, payer));
  return Outcome::with_bargains(
      Outcome::done(fmt::format("sold {} for {}; paid {} to the vault", tenths(sold), done.net,
                                repaid)),
      done.settlement);
}

Result<Outcome> finish_ware_sale(const world::World& world, state::State& state,
                                 derived::Derived& derived, const WareSale& w,
                                 const trade::SaleQuote& quote) {
  SIM_TRY(const trade::TradeDone done,
          w.sale.finish(world, state, derived, quote, 0.0, false, w.ctx.conduct, w.ctx.official,
                        std::nullopt));
  return complete_ware_sale(world, state, derived, w, done);
}

Result<Outcome> ware_sale(const world::World& world, state::State& state,
                          derived::Derived& derived, const Ctx& ctx, std::uint32_t man) {
  const debts::vault::SaleStock stock =
      debts::vault::sale_stock(state, ctx.house, ctx.ask.market, ctx.ask.good);
  const ids::Qty wanted = ids::qty(ctx.ask.qty);
  if (ctx.ask.credit && stock.pledged > 0 && wanted > stock.free)
    return fail("vault-pledged goods can only be sold for ready money");
  const ids::Qty sellable = stock.free + stock.pledged;
  if (sellable <= 0) return fail("the warehouse holds none free of pledges");

  WareSale w{trade::Sale::make(world, state, derived, ctx.house, ctx.ask.market, ctx.ask.good,
                               true, man, std::nullopt, true, false, ctx.ask.price, 1.0),
             stock.free, sellable, ctx};
  w.sale.source = trade::AtWarehouse{ctx.ask.market};
  w.ctx.prepared = nullptr;
  const double fresh = std::fmin(ctx.ask.qty, units_of(sellable));

  if (ctx.pooled) {
    Prepared p{Prepared::Sell{w.sale.line(world, state, std::min(sellable, wanted))}, {}};
    p.finish = [w, fresh](const world::World& wo, state::State& st, derived::Derived& de,
                          const std::optional<Fill>& fill,
                          trade::Carried*) -> Result<Outcome> {
      const trade::SaleQuote q = fill ? quote_of(*fill) : w.sale.quote(wo, st, de, fresh);
      return finish_ware_sale(wo, st, de, w, q);
    };
    *ctx.prepared = std::move(p);
    return Outcome::waits();
  }
  if (ctx.resident) {
    SIM_TRY(const trade::TradeDone done,
            polities::resident_market::trade_with_conduct(
                world, state, derived, *ctx.resident, ctx.house, ctx.ask.good, ctx.ask.price,
                std::min(sellable, wanted), true, static_cast<std::uint8_t>(ctx.conduct)));
    return complete_ware_sale(world, state, derived, w, done);
  }
  return finish_ware_sale(world, state, derived, w, w.sale.quote(world, state, derived, fresh));
}

struct WareBuy {
  trade::Purchase purchase;
  Ctx ctx;
};

Result<Outcome> complete_ware_buy(const world::World& world, state::State& state,
                                  const WareBuy& w, const trade::TradeDone& done) {
  const Ctx& ctx = w.ctx;
  const ids::Qty got = done.first;
  if (got <= 0) return fail("nothing bought: price above the limit, no stock, or no cash");
  if (ctx.ordinary()) {
    premises::note_bought(state, ctx.house, ctx.ask.market, ctx.ask.good, got);
    const handling::Goods line{ctx.ask.good, got, done.net};
    const double weight = units_of(done.second) * world.goods[ctx.ask.good.i()].weight_jin;
    handling::begin_incoming(world, state, ctx.house, handling::Warehouse{ctx.ask.market},
                             std::nullopt, std::span<const handling::Goods>(&line, 1), weight);
  }
  return Outcome::with_bargains(
      Outcome::done(fmt::format("bought {} for {}", tenths(got), done.net)), done.settlement);
}

// Finishes a purchase with the pool's fill, or with a quote of its own.
Result<trade::TradeDone> finish_purchase(const world::World& world, state::State& state,
                                         derived::Derived& derived,
                                         const trade::Purchase& purchase, double qty,
                                         double max_price, double room,
                                         const std::optional<Fill>& fill,
                                         trade::Carried* carried) {
  if (fill)
    return purchase.finish(world, state, derived, fill->units, fill->value, fill->price, false,
                           carried);
  const trade::PurchaseQuote q = purchase.quote(world, state, derived, qty, max_price, room);
  const double per_unit = q.units > 0 ? q.cost / units_of(q.units) : 0.0;
  return purchase.finish(world, state, derived, q.units, q.cost, per_unit, false, nullptr);
}

Result<Outcome> ware_buy(const world::World& world, state::State& state,
                         derived::Derived& derived, const Ctx& ctx, std::uint32_t man) {
  if (!has_cash(world, state, ctx)) return fail("no cash");
  WareBuy w{trade::Purchase::make(world, state, ctx.house, ctx.ask.market, ctx.ask.good, true,
                                  man, std::nullopt, true, false, std::nullopt),
            ctx};
  w.purchase.source = trade::AtWarehouse{ctx.ask.market};
  w.ctx.prepared = nullptr;
  if (ctx.pooled) {
    Prepared p{Prepared::Buy{w.purchase.line(world, state, derived, ctx.ask.qty, ctx.ask.price,
                                             kNoRoom),
                             w.purchase.bill()},
               {}};
    p.finish = [w](const world::World& wo, state::State& st, derived::Derived& de,
                   const std::optional<Fill>& fill, trade::Carried* carried) -> Result<Outcome> {
      SIM_TRY(const trade::TradeDone done,
              finish_purchase(wo, st, de, w.purchase, w.ctx.ask.qty, w.ctx.ask.price, kNoRoom,
                              fill, carried));
      return complete_ware_buy(wo, st, w, done);
    };
    *ctx.prepared = std::move(p);
    return Outcome::waits();
  }
  if (ctx.resident) {
    const double weight = world.goods[ctx.ask.good.i()].weight_jin;
    const ids::Qty units = ids::qty(std::fmin(kNoRoom / weight, ctx.ask.qty));
    SIM_TRY(const trade::TradeDone done,
            polities::resident_market::trade_with_conduct(
                world, state, derived, *ctx.resident, ctx.house, ctx.ask.good, ctx.ask.price,
                units, false, static_cast<std::uint8_t>(ctx.conduct)));
    return complete_ware_buy(world, state, w, done);
  }
  SIM_TRY(const trade::TradeDone done,
          finish_purchase(world, state, derived, w.purchase, ctx.ask.qty, ctx.ask.price, kNoRoom,
                          std::nullopt, nullptr));
  return complete_ware_buy(world, state, w, done);
}

}  // namespace

Result<Outcome> warehouse(const world::World& world, state::State& state,
                          derived::Derived& derived, const Ctx& ctx) {
  const House& h = state.houses[ctx.house];
  if (!h.warehouses.contains(ctx.ask.market)) return fail("no warehouse there");
  if (firm::leases::leased_warehouse(state, ctx.house, ctx.ask.market))
    return fail("the warehouse is let");
  const std::optional<std::uint32_t> man = firm::trader_at(state, ctx.house, ctx.ask.market);
  if (!man) return fail("no kin there to trade: a branch with a kin or a convoy is needed");
  if (ctx.ask.sell) return ware_sale(world, state, derived, ctx, *man);
  return ware_buy(world, state, derived, ctx, *man);
}

}  // namespace sim::house::orders::steps
