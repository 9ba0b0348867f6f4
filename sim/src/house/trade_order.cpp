#include "house/trade_order.hpp"

#include <fmt/format.h>

#include <cmath>

#include "bargain_rec.hpp"
#include "border/trades.hpp"
#include "core/num.hpp"
#include "firm/hands.hpp"
#include "house/orders.hpp"
#include "house/payments.hpp"
#include "house/trade_order/steps.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "orders_rec.hpp"
#include "polities/house_trade.hpp"
#include "shangshui/official_name.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::orders {

namespace steps {

std::string tenths(ids::Qty units) {
  return fmt::format("{:.1f}", static_cast<double>(units) / static_cast<double>(ids::kUnit));
}

trade::SaleQuote quote_of(const sim::orders::queued::Fill& fill) {
  trade::SaleQuote q;
  q.fixed = fill.payment;
  q.units = fill.units;
  q.gross = fill.value;
  q.price_share = fill.factor;
  q.mean_price = fill.price;
  return q;
}

bool has_cash(const world::World& world, const state::State& state, const Ctx& ctx) {
  if (ctx.ordinary() && !ctx.qingtang)
    return payments::can_market(world, state, ctx.house, ctx.ask.market, ledger::Kind::Purchase,
                                1.0);
  const ids::Holder holder = state.houses[ctx.house].holder;
  return holder.i() < state.holders.coin.size() && state.holders.coin[holder.i()] > 0;
}

}  // namespace steps

namespace {

using sim::orders::Outcome;

bool province_market(const world::World& world, ids::Mkt m) {
  return m.i() < world.province_count;
}
bool county_market(const world::World& world, ids::Mkt m) {
  return m.i() >= world.first_county() && m.i() < world.first_county() + world.county_count;
}
bool realm_market(const world::World& world, ids::Mkt m) {
  return province_market(world, m) || county_market(world, m);
}

// The first crossing in the world's list whose market this is.
std::optional<std::size_t> crossing_of(const world::World& world, ids::Mkt m) {
  for (std::size_t i = 0; i < world.crossings.size(); ++i)
    if (world.crossings[i].market == m) return i;
  return std::nullopt;
}

bool serves(const state::State& state, const House& h, ids::HouseIx house, std::uint32_t man) {
  for (const kin::Kin& k : h.kin)
    if (k.id == man) return true;
  return firm::hands::is_hand(state, house, man);
}

// The refusal of the checks every trade order passes, in their order; none when it passes.
std::optional<std::string> common_refusal(const world::World& world, const state::State& state,
                                          const sim::orders::Order& order, const steps::Ctx& ctx) {
  const TradeAsk& ask = ctx.ask;
  if (ask.good.i() >= world.goods.size()) return fmt::format("no good {}", ask.good.i());
  // A market the state's grid does not hold yet (the grid is opened apart from the world)
  // has no stock to trade: refused, never read out of range.
  if (ask.market.i() >= world.first_county() + world.county_count ||
      ask.market.i() >= state.markets.markets() ||
      state.markets.stock.size() < state.markets.markets() * world.goods.size())
    return "no such market";
  if (!(ask.qty > 0)) return "quantity must be positive";
  if (order.official_goods) {
    if (!ask.sell || order.bad_goods || !realm_market(world, ask.market) || ctx.resident)
      return "an official household's name can be used on a regular commercial sale within "
             "Corvan";
    if (!shangshui::penalty::can_use_official_name(world, state, ctx.house))
      return "the law must be in force and the house must have a serving official";
  }
  if (ctx.qingtang && (ask.warehouse || !polities::qingtang::open_to_convoys(world, state)))
    return "Qingtang's Corvan market is available to convoys only after the lasting retaking";
  if (ctx.crossing) {
    if (ask.warehouse) return "only a convoy trades beyond a private crossing";
    if (!border::access::trades(world, world.crossings[*ctx.crossing], ask.good, !ask.sell))
      return ask.sell ? "the market here buys none of it" : "the market here sells none of it";
  }
  return std::nullopt;
}

}  // namespace

Result<sim::orders::Outcome> trade_order(
    const world::World& world, state::State& state, derived::Derived& derived,
    ids::HouseIx house, const sim::orders::Order& order, const TradeAsk& ask, bool arrival,
    const std::optional<polities::resident_market::ResidentMarket>& resident,
    std::optional<sim::orders::queued::Prepared>* prepared) {
  steps::Ctx ctx;
  ctx.house = house;
  ctx.ask = ask;
  ctx.arrival = arrival;
  ctx.resident = resident;
  ctx.prepared = prepared;
  const bool by_auto = order.by == sim::orders::By::Auto;
  ctx.conduct = order.bad_goods ? trade::Conduct::Bad
                : by_auto       ? trade::Conduct::Automation
                                : trade::Conduct::Honest;
  ctx.automatic = by_auto && order.system == sim::orders::System::Trade;
  ctx.official = order.official_goods;
  ctx.qingtang = polities::qingtang::is_market(world, ask.market);
  ctx.pooled = prepared != nullptr && !resident && !ctx.qingtang;
  ctx.cash_limit = order.origin_value;
  ctx.crossing = crossing_of(world, ask.market);

  if (auto refusal = common_refusal(world, state, order, ctx)) return fail(std::move(*refusal));
  if (ask.warehouse) return steps::warehouse(world, state, derived, ctx);

  House& h = state.houses[house];
  std::optional<std::size_t> pos;
  if (ask.convoy)
    for (std::size_t i = 0; i < h.convoys.size(); ++i)
      if (h.convoys[i].id == *ask.convoy) {
        pos = i;
        break;
      }
  if (!pos) return fail("no such convoy");
  const Convoy& c = h.convoys[*pos];
  if (c.travel || c.at != ask.market) {
    if (arrival) return fail("convoy not at the market");
    return wait_on(state, house, *pos, order, false);
  }
  steps::Chosen chosen;
  chosen.pos = *pos;
  chosen.id = c.id;
  if (c.leader && serves(state, h, house, *c.leader)) {
    chosen.leads = true;
    chosen.man = *c.leader;
  }
  const bargain::Side side = ask.sell ? bargain::Side::Sell : bargain::Side::Buy;
  for (std::size_t i = 0; i < c.bargains.size(); ++i) {
    const bargain::Bargain& b = c.bargains[i];
    if (b.market == ask.market && b.good == ask.good && b.side == side &&
        b.status == bargain::ExchangeStatus::Agreed && !b.used) {
      chosen.margin = b.pct;
      chosen.bargain = i;
      break;
    }
  }
  if (ask.sell) return steps::convoy_sell(world, state, derived, ctx, chosen);
  return steps::convoy_buy(world, state, derived, ctx, chosen);
}

sim::orders::Outcome sale_outcome(const trade::TradeDone& sale, bool official) {
  std::string text;
  if (sale.forfeited)
    text = fmt::format("{} caught: {} forfeited",
                       official ? "false declaration" : "adulterated sale",
                       steps::tenths(sale.first));
  else
    text = fmt::format("sold {} for {}", steps::tenths(sale.first), sale.net);
  return Outcome::with_bargains(Outcome::done(std::move(text)), sale.settlement);
}

std::variant<std::pair<double, std::int64_t>, std::string> transport_sale(
    const world::World& world, const state::State& state, ids::HouseIx house,
    std::size_t convoy, std::uint8_t kind, double n) {
  const House& h = state.houses[house];
  if (convoy >= h.convoys.size()) return std::string("no such convoy");
  const Convoy& c = h.convoys[convoy];
  if (c.travel) return std::string("convoy must be in town to sell transport");
  const ids::Mkt m = c.at;
  const bool port = m.i() < world.sea_ports.size() && world.sea_ports[m.i()];
  if (!realm_market(world, m) || kind > 3 || (kind == 2 && !port))
    return std::string("this town does not buy transport of that kind");
  const sim::orders::Units& u = c.units;
  const double held = kind == 0 ? u.boat : kind == 1 ? u.cart : kind == 2 ? u.ship : u.pack;
  if (!(n <= held)) return std::string("the convoy holds fewer units of that kind");
  const auto& t = world.settings.settings.transport;
  const double list = kind == 0 ? t.boat.price : kind == 1 ? t.cart.price
                      : kind == 2 ? t.ship.price : t.pack.price;
  const std::int64_t price = sat_i64(std::round(0.86 * list));
  // The townsfolk of a market are its town class; county markets keep no class rows.
  std::int64_t coin = 0;
  const holders::HolderLayout& layout = world.holder_layout;
  if (m.i() < layout.markets && world.roles.town < layout.classes) {
    const std::size_t row = layout.class_base + m.i() * layout.classes + world.roles.town;
    if (row < state.holders.coin.size()) coin = state.holders.coin[row];
  }
  if (price <= 0 || coin < price) return std::string("townsfolk cannot afford a unit of transport");
  const double afford = static_cast<double>(coin / price);
  return std::pair<double, std::int64_t>{std::fmin(n, afford), price};
}

}  // namespace sim::house::orders
