#include <algorithm>
#include <cmath>
#include <limits>

#include "agency/trade.hpp"
#include "bargain/terms.hpp"
#include "coin/crossings.hpp"
#include "derived.hpp"
#include "house/books.hpp"
#include "house/payments.hpp"
#include "house/trade.hpp"
#include "house/trade/common.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "market.hpp"
#include "market/trade.hpp"
#include "money_areas/exchange.hpp"
#include "occasions/convoy.hpp"
#include "people/oversight/scales.hpp"
#include "state.hpp"
#include "trade_credit/landing.hpp"
#include "world.hpp"

namespace sim::house::trade {

namespace {

using detail::kMillion;

// A whole-wen amount from a non-negative figure: NaN gives 0, the top saturates.
std::int64_t wen_ceiling(double x) {
  if (!(x > 0)) return 0;
  if (x >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::ceil(x));
}

// The units a purchase may reach: the room in units against the wanted units and the
// stock; NaN only when the room itself is not a number.
double reach_of(double room, double weight, double stock, double wanted) {
  const double by_room = room / weight;
  const double inner = std::isnan(wanted) ? stock : detail::min_nan(stock, wanted);
  return std::isnan(inner) ? by_room : detail::min_nan(by_room, inner);
}

}  // namespace

Purchase Purchase::make(const world::World& world, const state::State& state,
                        ids::HouseIx house, ids::Mkt market, ids::Good good, bool leads,
                        std::uint32_t man, std::optional<double> margin, bool plain, bool reckon,
                        std::optional<std::int64_t> cash_limit) {
  Purchase p;
  p.margin = margin;
  p.cash_limit = cash_limit;
  p.leads = leads;
  p.man = man;
  p.house = house;
  p.market = market;
  p.good = good;
  p.plain = plain;
  if (leads && !reckon) {
    const agency::Cut cut = agency::trade_cut(world, state, house, man);
    p.cut_share = cut.cut;
    p.pocket_share = cut.pocket;
  }
  const double skill =
      goods_skill(state, house, leads, man, world.settings.people.capability.months);
  p.terms = bargain::terms(world, state, house, market, good, skill, false, plain);
  return p;
}

double Purchase::broker_share() const { return bargain::broker_share(terms, margin); }

PurchaseBill Purchase::bill() const {
  return PurchaseBill{cut_share, broker_share(), pocket_share, house, market};
}

std::vector<std::pair<ids::Area, std::int64_t>> payments(const PurchaseBill& bill,
                                                         const world::World& world,
                                                         const state::State& state, double cost) {
  payments::Bill out;
  payments::market_bill(world, state, bill.house, bill.market, ledger::Kind::Purchase, out,
                        (1 + bill.cut_share) * cost);
  payments::market_bill(world, state, bill.house, bill.market, ledger::Kind::Services, out,
                        bill.broker_share * cost);
  if (bill.pocket_share > 0) {
    const std::int64_t pocket = js::round_wen(cost * bill.pocket_share);
    if (pocket > 0) out.emplace_back(ids::Area{0}, pocket);
  }
  return out;
}

bool Purchase::fits(const world::World& world, const state::State& state, double cost) const {
  const auto lines = payments(bill(), world, state, cost);
  if (cash_limit) {
    std::int64_t sum = 0;
    for (const auto& [area, wen] : lines) {
      if (wen > 0 && sum > std::numeric_limits<std::int64_t>::max() - wen) return false;
      sum += wen;
    }
    if (sum > *cash_limit) return false;
  }
  std::vector<money_areas::exchange::Payment> pay;
  pay.reserve(lines.size());
  for (const auto& [area, wen] : lines) pay.push_back({area, wen});
  auto pools = money_areas::exchange::PaymentPools::of(state);
  return money_areas::exchange::quote_payments(state, detail::holder_of(state, house), pay,
                                               pools);
}

PurchaseQuote Purchase::quote(const world::World& world, const state::State& state,
                              const derived::Derived& derived, double wanted, double max_price,
                              double room) const {
  const market::curve::Curve curve = detail::buy_curve(state, derived, market, good);
  const world::GoodInfo& info = world.goods[good.i()];
  const ids::Qty stock_qty = state.markets.stock_of(market, good);
  const double stock = detail::units_of(stock_qty);
  const double stop = max_price / (1 + cut_share + broker_share()) / info.base_price;
  const double reach = reach_of(room, info.weight_jin, stock, wanted);
  double stop_stock = std::numeric_limits<double>::infinity();
  if (curve.cap <= stop)
    stop_stock = 0;
  else if (stop > 0)
    stop_stock = curve.raw_stock_at(stop);
  const double d = std::isnan(reach) ? stock - stop_stock
                                     : detail::min_nan(stock - stop_stock, reach);
  if (!(d > 1e-9)) return {};
  ids::Qty n = std::min(detail::to_millionths(d), stock_qty);
  if (detail::units_of(n) * info.weight_jin > room) n -= 1;
  if (n <= 0) return {};
  const auto cost = [&](ids::Qty units) {
    return (curve.area(stock) - curve.area(std::fmax(0.0, stock - detail::units_of(units)))) *
           info.base_price;
  };
  if (!fits(world, state, cost(n))) {
    ids::Qty lo = 0;
    ids::Qty hi = std::max<ids::Qty>(n, 0);
    while (lo < hi) {
      const ids::Qty mid = lo + (hi - lo + 1) / 2;
      if (fits(world, state, cost(mid)))
        lo = mid;
      else
        hi = mid - 1;
    }
    n = lo;
  }
  return PurchaseQuote{n, cost(n)};
}

market::day_price::BuyLine Purchase::line(const world::World& world, const state::State& state,
                                          const derived::Derived& derived, double wanted,
                                          double max_price, double room) const {
  const market::curve::Curve curve = detail::buy_curve(state, derived, market, good);
  const world::GoodInfo& info = world.goods[good.i()];
  const double stock = detail::units_of(state.markets.stock_of(market, good));
  const double markup = 1 + cut_share + broker_share();
  ids::Qty cap = detail::to_millionths(reach_of(room, info.weight_jin, stock, wanted));
  if (detail::units_of(cap) * info.weight_jin > room) cap -= 1;
  const double limit = max_price / markup;
  const double whole = (curve.area(stock) - curve.area(0)) * info.base_price;
  const double at_limit = detail::units_of(cap) * limit;
  std::int64_t money = wen_ceiling(std::isnan(whole) ? at_limit : detail::min_nan(at_limit, whole));
  if (money > 0 && !fits(world, state, static_cast<double>(money))) {
    std::int64_t lo = 0;
    do {
      const std::int64_t half = (money - lo) / 2;
      const std::int64_t probe = lo + half + 1;
      if (fits(world, state, static_cast<double>(probe)))
        lo = probe;
      else
        money = lo + half;
    } while (lo < money);
  }
  market::day_price::BuyLine line;
  line.quantity = cap;
  line.limit = limit;
  line.cash = static_cast<double>(money);
  line.cost_factor = 1.0;
  line.cost_extra = 0.0;
  line.priority = detail::known_at(world, state, house, market) ? 1 : 0;
  return line;
}

Result<TradeDone> Purchase::finish(const world::World& world, state::State& state,
                                   derived::Derived& derived, ids::Qty units, double cost,
                                   double price_per_unit, bool reckon, Carried* carried) const {
  if (units < 1 || (carried && !fits(world, state, cost))) return TradeDone{};
  const double t = broker_share();
  const std::int64_t fee = js::round_wen(t * cost);
  if (reckon)
    return TradeDone{std::nullopt, units, units,
                     js::round_wen((1 + cut_share) * cost) + fee, false};
  const ids::Holder holder = detail::holder_of(state, house);
  const ids::Holder market_holder{market.v};
  const std::optional<market::GuildContext> tag =
      plain ? std::nullopt : std::optional<market::GuildContext>{market::GuildContext{good, false}};
  SIM_TRY(const std::int64_t paid,
          market::pay_market(world, state, derived, market, holder, (1 + cut_share) * cost,
                             market_holder, ledger::Kind::Purchase, tag));
  SIM_TRY(const std::int64_t brokered,
          bargain::pay_fee(world, state, derived, market, holder, fee));
  const double price = carried ? price_per_unit : cost / detail::units_of(units);
  const std::optional<std::string> name =
      leads ? trader_name(state, house, man) : std::optional<std::string>{};
  std::optional<sim::orders::Settlement> settled =
      bargain::settlement(terms, name, margin, brokered, price);
  if (leads && pocket_share > 0) {
    SIM_TRY(const std::int64_t pocketed,
            agency::pocket(world, state, derived, house, man, cost * pocket_share,
                           ledger::Kind::Purchase));
    (void)pocketed;
  }
  ids::Qty taken = 0;
  if (carried) {
    ids::Qty& stock = state.markets.stock[state.markets.cell(market, good)];
    taken = std::max<ids::Qty>(std::min(stock, units), 0);
    stock -= taken;
    market::note_carrier_purchase(state, derived.curves, market, good, taken);
    carried->units += taken;
    carried->cost += paid;
  } else {
    SIM_TRY(taken, market::take_purchase(state, derived, market, good, units, paid));
  }
  for (const market::curve::Response& r : derived.curves.cfg.responses)
    if (r.market == market.i() && r.good == good.i() && r.flag != 0) {
      market::note_ask(state.markets, derived.curves, market, good, detail::units_of(taken));
      break;
    }
  detail::book_trade(derived, market, holder, good, -taken, paid, ledger::Kind::Purchase);
  const std::int64_t total = paid + brokered;
  if (coin::crossing_market(world, market)) coin::paid_at_crossing(state, total);
  const double weight = detail::units_of(taken) * world.goods[good.i()].weight_jin;
  const double share =
      detail::loss_share(world, state, house, leads, man, source, std::nullopt, market, good,
                         false, weight, static_cast<double>(total), taken);
  SIM_CHECK(occasions::convoy::scales(world, state, derived));
  const ids::Qty kept =
      people::oversight::lose_goods(state, holder, market, good, share, taken);
  if (leads && cut_share > 0) people::oversight::steward_error(world, state, house, market, man);
  House& h = state.houses[house];
  h.trade_volume[market] += total;
  books::purchase(h, market, total);
  if (!plain) {
    trade_credit::note_purchase(world, state, house, market);
    bargain::record(terms, world, state, house);
  }
  return TradeDone{std::move(settled), kept, taken, total, false};
}

}  // namespace sim::house::trade
