#include <cmath>
#include <limits>
#include "bargain/terms.hpp"
#include "derived.hpp"
#include "firm/agents/names.hpp"
#include "firm/hands/trade.hpp"
#include "handling.hpp"
#include "house/trade.hpp"
#include "house/trade/common.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "people/oversight/scales.hpp"
#include "run/accounts.hpp"
#include "sea/weight.hpp"
#include "state.hpp"
#include "trade_credit/landing.hpp"
#include "v8math.hpp"
#include "world.hpp"

namespace sim::house::trade {

namespace {

const kin::Kin* kin_of(const House& h, std::uint32_t man) {
  for (const kin::Kin& k : h.kin)
    if (k.id == man) return &k;
  return nullptr;
}

}  // namespace

double goods_skill(const state::State& state, ids::HouseIx house, bool leads, std::uint32_t man,
                   double scale) {
  if (!leads) return 0.5;
  std::optional<double> practice;
  if (const House* h = state.houses.find(house))
    if (const kin::Kin* k = kin_of(*h, man)) practice = k->goods;
  if (!practice) practice = firm::hands::goods_practice(state, house, man);
  if (!practice) return 0;
  return 1 - v8math::exp(-*practice / scale);
}

std::optional<std::string> trader_name(const state::State& state, ids::HouseIx house,
                                       std::uint32_t man) {
  if (const House* h = state.houses.find(house))
    if (const kin::Kin* k = kin_of(*h, man)) return k->name;
  if (auto hand = firm::hands::name_of(state, house, man)) return hand;
  return firm::agents::name_serving(state, house, man);
}

double convoy_room(const world::World& world, const state::State& state, ids::HouseIx house,
                   std::size_t convoy) {
  const House& h = state.houses[house];
  if (convoy >= h.convoys.size()) fatal("convoy room: a convoy position beyond the house's list");
  const Convoy& c = h.convoys[convoy];
  const auto& t = world.settings.settings.transport;
  const sim::orders::Units& u = c.units;
  double capacity = std::numeric_limits<double>::infinity();
  if (u.boat > 0 || u.cart > 0 || u.ship > 0 || u.pack > 0)
    capacity = u.boat * t.boat.capacity_jin + u.cart * t.cart.capacity_jin +
               u.ship * t.ship.capacity_jin + u.pack * t.pack.capacity_jin;
  const auto weight_of = [&](ids::Good g, ids::Qty q) {
    return static_cast<double>(q) / 1e6 * world.goods[g.i()].weight_jin;
  };
  double load = 0;
  for (const CargoLine& line : c.lines()) load += weight_of(line.good, line.qty);
  load += static_cast<double>(sea::coin_aboard(state, house, c.id)) * sea::jin_per_wen(world);
  for (const handling::Work& work : state.handling.incoming_at(house, handling::Convoy{c.id}))
    for (const handling::Goods& goods : work.goods) load += weight_of(goods.good, goods.qty);
  return capacity - load;
}

}  // namespace sim::house::trade

namespace sim::house::trade::detail {

double min_nan(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
  return a < b ? a : b;
}

ids::Qty to_millionths(double units) { return js::round_wen(units * kMillion); }

double units_of(ids::Qty q) { return static_cast<double>(q) / kMillion; }

market::curve::Curve cell_curve(const state::State& state, const derived::Derived& derived,
                                ids::Mkt market, ids::Good good) {
  return derived.curves.curve(state.markets, market, good);
}

market::curve::Curve buy_curve(const state::State& state, const derived::Derived& derived,
                               ids::Mkt market, ids::Good good) {
  const market::Markets& grid = state.markets;
  const std::size_t cell = grid.cell(market, good);
  const market::curve::Curve c = cell_curve(state, derived, market, good);
  if (!(grid.cap[cell] > 0)) return c;
  const double second = grid.second_cap[cell];
  return market::curve::Curve::make(c.exponent, c.price, c.shift, c.reference,
                                    second > 0 ? second : std::numeric_limits<double>::infinity(),
                                    c.usual_stock);
}

ids::Holder holder_of(const state::State& state, ids::HouseIx house) {
  return state.houses[house].holder;
}

bool known_at(const world::World& world, const state::State& state, ids::HouseIx house,
              ids::Mkt market) {
  return bargain::at_home(state, house, market) ||
         trade_credit::traded_recently(world, state, house, market);
}

void book_trade(derived::Derived& derived, ids::Mkt market, ids::Holder holder, ids::Good good,
                ids::Qty units, std::int64_t coin, ledger::Kind kind) {
  if (!derived.accounts || !derived.accounts->book) return;
  const run::accounts::Side side{static_cast<std::uint32_t>(run::accounts::SideType::Holder),
                                 holder.v};
  derived.accounts->book->trade(market.v, side, good.v, units, coin, kind);
}

double loss_share(const world::World& world, const state::State& state, ids::HouseIx house,
                  bool leads, std::uint32_t man, const std::optional<Place>& source,
                  std::optional<std::uint32_t> place, ids::Mkt market, ids::Good good,
                  bool selling, double weight, double value, ids::Qty units) {
  if (!source) {
    const handling::Place at = place ? handling::Place{handling::Convoy{*place}}
                                     : handling::Place{handling::Warehouse{market}};
    const std::int32_t day = handling::finished_on(world, state, house, at, weight);
    return people::oversight::market_share(world, state, {house, leads, man, day}, market, good,
                                           selling, value);
  }
  const auto* convoy = std::get_if<AtConvoy>(&*source);
  const std::uint32_t where =
      convoy ? convoy->convoy : std::get<AtWarehouse>(*source).market.v;
  return people::oversight::at_scale(world, state, house, leads, man, convoy != nullptr, where,
                                     weight, value, market, good, selling, units);
}

}  // namespace sim::house::trade::detail
