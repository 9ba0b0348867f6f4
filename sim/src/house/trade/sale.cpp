#include <algorithm>
#include <cmath>
#include <limits>

#include "agency/trade.hpp"
#include "bargain/terms.hpp"
#include "derived.hpp"
#include "grain_orders.hpp"
#include "house/books.hpp"
#include "house/trade.hpp"
#include "house/trade/common.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "market.hpp"
#include "market/trade.hpp"
#include "occasions/convoy.hpp"
#include "people/conduct.hpp"
#include "people/conduct/outcome.hpp"
#include "people/oversight/scales.hpp"
#include "people/regard/consent.hpp"
#include "requests/served.hpp"
#include "shangshui.hpp"
#include "shangshui/sale.hpp"
#include "state.hpp"
#include "trade_credit/landing.hpp"
#include "trading_party.hpp"
#include "unlawful.hpp"
#include "unlawful/seized.hpp"
#include "world.hpp"

namespace sim::house::trade {

namespace {

// No cell trades this many units at once; it keeps a sale that nothing else limits (no
// wanted count, no price floor, buyers whose cash covers the curve's whole finite area)
// within a count of millionths that the stock can still take.
constexpr double kMostSaleUnits = 1e12;

// A province or county market, where a house may sell through a host.
bool host_market(const world::World& world, ids::Mkt market) {
  const std::size_t m = market.i();
  return m < world.province_count ||
         (m >= world.first_county() && m < world.first_county() + world.county_count);
}

std::optional<market::GuildContext> sale_tag(ids::Good good, bool plain, bool host) {
  if (plain || host) return std::nullopt;
  return market::GuildContext{good, false};
}

ids::Qty add_stock(ids::Qty stock, ids::Qty units) {
  constexpr ids::Qty most = std::numeric_limits<ids::Qty>::max();
  if (units > 0 && stock > most - units) return most;
  return stock + units;
}

}  // namespace

Sale Sale::make(const world::World& world, const state::State& state, derived::Derived& derived,
                ids::HouseIx house, ids::Mkt market, ids::Good good, bool leads,
                std::uint32_t man, std::optional<double> margin, bool plain, bool reckon,
                double min_net, double factor) {
  Sale s;
  s.margin = margin;
  s.leads = leads;
  s.man = man;
  s.house = house;
  s.market = market;
  s.good = good;
  s.plain = plain;
  s.min_net = min_net;
  if (leads && !reckon) {
    const agency::Cut cut = agency::trade_cut(world, state, house, man);
    s.cut_share = cut.cut;
    s.pocket_share = cut.pocket;
  }
  s.through_host = !plain && host_market(world, market) &&
                   !bargain::at_home(state, house, market) &&
                   trade_credit::traded_recently(world, state, house, market);
  const double skill =
      goods_skill(state, house, leads, man, world.settings.people.capability.months);
  s.terms = bargain::terms(world, state, house, market, good, skill, true, plain);
  s.broker_share = plain ? 0.0 : bargain::broker_share(s.terms, margin);
  s.cell_curve = derived.curves.fresh(state.markets, market, good);
  const std::optional<market::curve::Curve> above =
      grain_orders::above_cap(world, state, derived, market, good, min_net);
  s.pricing_curve = above ? *above : s.cell_curve;
  s.factor = factor * (1 - s.cut_share);
  s.floor = min_net / ((1 - s.broker_share) * s.factor);
  s.source = std::nullopt;
  return s;
}

SaleQuote Sale::quote(const world::World& world, const state::State& state,
                      const derived::Derived& derived, double wanted) const {
  const market::curve::Curve& c = pricing_curve;
  const double base = world.goods[good.i()].base_price;
  const double stock = detail::units_of(state.markets.stock_of(market, good));
  const double t = broker_share;
  const double stop = min_net / (factor * (1 - t) * base);
  double stop_stock = std::numeric_limits<double>::infinity();
  if (stop > c.cap)
    stop_stock = 0;
  else if (stop > 0)
    stop_stock = c.raw_stock_at(stop);
  double q = stop_stock - stock;
  if (!std::isnan(wanted)) q = detail::min_nan(q, wanted);
  if (std::isnan(q) || q <= 1e-9) return {};
  const trade_credit::Landing landing =
      trade_credit::landing_terms(world, state, derived, market, good);
  if (std::isinf(q)) {
    // Nothing but the buyers' cash bounds this sale, and halving an endless stretch finds
    // nothing: start from the units the cash buys at the parcel's full value.
    const double reach =
        c.area_inv(c.area(stock) + static_cast<double>(landing.cash) * landing.g /
                                       (base * factor)) -
        stock;
    if (reach >= 0) q = reach;
  }
  q = std::fmin(q, kMostSaleUnits);
  const auto net_at = [&](double u) {
    return c.factor(stock + u) * base * factor * (1 - t) / (2 * landing.k * u + landing.g);
  };
  if (min_net > 0 && net_at(q) < min_net) {
    double lo = 0;
    double hi = q;
    for (int i = 0; i < 40; ++i) {
      const double mid = (lo + hi) / 2;
      if (net_at(mid) < min_net)
        hi = mid;
      else
        lo = mid;
    }
    q = lo;
  }
  const double ready =
      trade_credit::ready_units(c, stock, base, q, static_cast<double>(landing.cash), factor,
                                landing.g, landing.k);
  if (!(ready > 1e-9)) return {};
  const ids::Qty units = detail::to_millionths(ready);
  if (units <= 0) return {};
  const double sold = detail::units_of(units);
  SaleQuote out;
  out.units = units;
  out.gross = base * (c.area(stock + sold) - c.area(stock));
  out.price_share = 1 / (landing.g + landing.k * sold);
  out.mean_price = out.gross / sold;
  return out;
}

SellLine Sale::line(const world::World& world, const state::State& state, ids::Qty units) const {
  return SellLine{units, floor, pricing_curve, factor,
                  detail::known_at(world, state, house, market)};
}

Result<TradeDone> Sale::finish(const world::World& world, state::State& state,
                               derived::Derived& derived, const SaleQuote& quote,
                               double above_cap, bool reckon, Conduct conduct, bool official,
                               std::optional<std::uint32_t> place) const {
  const ids::Qty units = quote.units;
  const double value = factor * quote.gross * quote.price_share;
  std::int64_t proceeds = quote.fixed ? *quote.fixed : js::round_wen(value);
  const double t = broker_share;
  std::int64_t fee = js::round_wen(t * static_cast<double>(proceeds));
  const double q = detail::units_of(units);
  const std::optional<std::uint32_t> kin = leads ? std::optional<std::uint32_t>{man} : std::nullopt;

  if (units < 1 || !(quote.price_share > 0)) {
    if (!reckon && above_cap >= 1)
      SIM_CHECK(grain_orders::sold_above_cap(world, state, derived, house, market, above_cap,
                                             good, kin));
    return TradeDone{};
  }
  if (reckon) return TradeDone{std::nullopt, units, units, proceeds - fee, false};

  const world::GoodInfo& info = world.goods[good.i()];
  const ids::Holder holder = detail::holder_of(state, house);
  const ids::Holder market_holder{market.v};
  const double weight = q * info.weight_jin;

  bool escaped = false;
  double due = 0;
  if (official) {
    due = shangshui::sale_due(world, state, market, good, value);
    if (due > 0) {
      escaped = true;
      if (const unlawful::Act* law = unlawful::act(world, "officialGoods")) {
        if (leads && !people::regard::consents(world, state, house, man, law->name, due))
          people::regard::refused_official(world, state, house, man);
        if (shangshui::penalty::search_official(world, state, house, place, market, weight,
                                                state.day, "sale")) {
          const ids::Qty forfeit = detail::to_millionths(q * law->seized);
          SIM_TRY(const market::Deal bought,
                  market::sell_payable(state, derived, market::PaymentRoute::market(world),
                                       market::Lot{info.base_price, market, good}, holder,
                                       detail::units_of(forfeit), ledger::Kind::Seizure));
          unlawful::to_state(world, state, derived, market, good,
                             std::max<ids::Qty>(forfeit - bought.units, 0));
          House& h = state.houses[house];
          books::reclassify(h, state.day, ledger::Kind::Seizure, "forfeitSale", bought.coin,
                            true);
          SIM_CHECK(shangshui::penalty::share_proceeds(world, state, derived, holder, market,
                                                       bought.coin));
          SIM_CHECK(shangshui::penalty::sentence_official(world, state, derived, house, market,
                                                          leads, man));
          return TradeDone{std::nullopt, forfeit, units, 0, true};
        }
      }
    }
  }

  SIM_TRY(const people::conduct::Delivery delivery,
          people::conduct::deliver(world, state, trading_party::TradingParty{trading_party::House{house}},
                                   market, value, good, static_cast<std::uint8_t>(conduct), units));
  if (people::conduct::forfeited(delivery)) {
    if (above_cap >= 1)
      SIM_CHECK(grain_orders::sold_above_cap(world, state, derived, house, market, above_cap,
                                             good, kin));
    return TradeDone{std::nullopt, delivery.handed, units, 0, true};
  }
  const ids::Qty entered = delivery.reached;
  const ids::Qty paid_units = delivery.paid;
  if (paid_units != units) {
    proceeds = js::round_wen(detail::units_of(paid_units) * static_cast<double>(proceeds) / q);
    fee = js::round_wen(t * static_cast<double>(proceeds));
  }

  SIM_TRY(const std::int64_t credited,
          market::pay_market(world, state, derived, market, market_holder,
                             static_cast<double>(proceeds - fee), holder, ledger::Kind::Sale,
                             sale_tag(good, plain, through_host)));
  SIM_TRY(const std::int64_t brokered,
          bargain::pay_fee(world, state, derived, market, market_holder, fee));
  const std::optional<std::string> name =
      leads ? trader_name(state, house, man) : std::optional<std::string>{};
  std::optional<sim::orders::Settlement> settled =
      bargain::settlement(terms, name, margin, brokered, quote.mean_price);
  std::int64_t hosted = 0;
  if (through_host) {
    SIM_TRY(hosted, trade_credit::host::deduct(world, state, derived, house, holder, market,
                                               good, credited));
  }
  trade_credit::note_ready(state, market, credited, (1 - t) * quote.price_share);
  trade_credit::note_round(world, state, house, market);
  ids::Qty& stock = state.markets.stock[state.markets.cell(market, good)];
  stock = add_stock(stock, entered);
  detail::book_trade(derived, market, holder, good, entered, brokered + credited,
                     ledger::Kind::Sale);
  market::note_inflow(state.markets, state.markets.goods(), market, good,
                      derived.curves.cfg.inflow_days, detail::units_of(entered),
                      static_cast<double>(brokered + credited) / (q * info.base_price));
  std::int64_t tax = 0;
  if (escaped) {
    shangshui::penalty::escaped(world, state, house, due);
  } else {
    SIM_TRY(tax, shangshui::pay_sale(world, state, derived, holder, market,
                                     static_cast<double>(credited), good));
  }
  std::int64_t pocketed = 0;
  if (leads && pocket_share > 0) {
    SIM_TRY(pocketed, agency::pocket(world, state, derived, house, man,
                                     pocket_share * static_cast<double>(credited),
                                     ledger::Kind::Skim));
  }
  const double handled =
      std::fmax(0.0, static_cast<double>(credited - tax - pocketed - hosted));
  const double share = detail::loss_share(world, state, house, leads, man, source, place, market,
                                          good, true, weight, handled, units);
  SIM_CHECK(occasions::convoy::scales(world, state, derived));
  SIM_TRY(const std::int64_t lost,
          people::oversight::lose_coin(world, state, derived, holder, market, share, good,
                                       handled));
  if (leads && cut_share > 0) people::oversight::steward_error(world, state, house, market, man);
  House& h = state.houses[house];
  h.trade_volume[market] += credited;
  books::sale(h, state.day, market, credited - tax - pocketed - lost);
  requests::sold(world, state, house, market, good, entered);
  double extra = 0;
  if (!(pricing_curve == cell_curve))
    extra = std::fmax(0.0, static_cast<double>(credited) -
                               detail::units_of(paid_units) * info.base_price *
                                   grain_orders::cap(state.markets, market, good));
  if (above_cap + extra >= 1)
    SIM_CHECK(grain_orders::sold_above_cap(world, state, derived, house, market,
                                           above_cap + extra, good, kin));
  bargain::record(terms, world, state, house);
  return TradeDone{std::move(settled), delivery.handed, units,
                   credited - tax - pocketed - lost - hosted, false};
}

Result<TradeDone> sell(const world::World& world, state::State& state, derived::Derived& derived,
                       ids::HouseIx house, ids::Mkt market, ids::Good good, bool leads,
                       std::uint32_t man, bool plain, bool reckon, double wanted, double min_net,
                       double factor) {
  const Sale sale = Sale::make(world, state, derived, house, market, good, leads, man,
                               std::nullopt, plain, reckon, min_net, factor);
  const SaleQuote quote = sale.quote(world, state, derived, wanted);
  return sale.finish(world, state, derived, quote, 0, reckon, Conduct::Honest, false,
                     std::nullopt);
}

Result<TradeDone> sell_with_conduct(const world::World& world, state::State& state,
                                    derived::Derived& derived, ids::HouseIx house,
                                    ids::Mkt market, ids::Good good, double wanted) {
  return sell(world, state, derived, house, market, good, false, 0, false, false, wanted, 0, 1);
}

Result<TradeDone> sell_over_cap(const world::World& world, state::State& state,
                                derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                                ids::Good good, ids::Qty units, bool leads, std::uint32_t man,
                                std::optional<double> margin, bool plain, Conduct conduct,
                                std::optional<std::uint32_t> place, double factor,
                                double above_cap) {
  const trading_party::ActTerms weighing =
      unlawful::weigh_convoy(world, state, house, leads, man);
  const std::optional<grain_orders::OverCap> over =
      grain_orders::over_cap(world, state, derived, market, good, detail::units_of(units));
  if (!over) return TradeDone{};
  const double coin =
      static_cast<double>(std::max<std::int64_t>(state.holders.coin[market.i()], 0));
  if (!grain_orders::above_cap_pays(world, state, market, weighing, over->units, over->gain) ||
      over->value > coin)
    return TradeDone{};
  const ids::Qty sold = std::min(units, detail::to_millionths(over->units));
  const double cap = grain_orders::cap(state.markets, market, good);
  const double base = world.goods[good.i()].base_price;
  const double min_net = cap > 0 && std::isfinite(cap) ? cap * base * 1.00000001
                                                      : std::numeric_limits<double>::infinity();
  const Sale sale = Sale::make(world, state, derived, house, market, good, leads, man, margin,
                               plain, false, min_net, factor);
  SaleQuote quote;
  quote.units = sold;
  quote.gross = over->value;
  quote.price_share = 1.0;
  quote.mean_price = over->value / over->units;
  return sale.finish(world, state, derived, quote, above_cap, false, conduct, false, place);
}

}  // namespace sim::house::trade
