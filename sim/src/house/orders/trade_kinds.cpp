// The trade kinds the house's executor carries out itself, and the forfeiting of a
// convoy's cargo and the text of one sale that the trade order and the road call.
#include "house/orders/trade_kinds.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "bargain/broker.hpp"
#include "core/numtext.hpp"
#include "derived.hpp"
#include "firm/rooms.hpp"
#include "handling.hpp"
#include "house.hpp"
#include "house/books.hpp"
#include "house/orders.hpp"
#include "house/trade.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "market/trade.hpp"
#include "money_areas/exchange.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "pawn/goods.hpp"
#include "pawn/pledge.hpp"
#include "people/regard/broken_off.hpp"
#include "salt/makers.hpp"
#include "shangshui/penalty.hpp"
#include "state.hpp"
#include "unlawful.hpp"
#include "unlawful/seized.hpp"
#include "world.hpp"

namespace sim::house::orders {

namespace {

using sim::orders::Done;
using sim::orders::Outcome;

bool stands_at(const Convoy& c, ids::Mkt market) { return !c.travel && c.at == market; }

// The smaller of the two, the first when the second is not a number.
double at_most(double x, double cap) { return std::isnan(cap) ? x : std::min(x, cap); }

std::string one_decimal(double units) { return fmt::format("{:.1f}", units); }

}  // namespace

Result<Outcome> move_pawn_goods(const world::World& world, state::State& state,
                                ids::HouseIx house, const sim::orders::kind::MovePawnGoods& o) {
  const std::optional<std::size_t> shop = pawn::goods::shop_of(state, house, o.market);
  if (!shop) return fail("no pawnshop there");
  const std::optional<std::size_t> pledge =
      o.good.i() < world.goods.size() ? pawn::pledge::index(world, o.good) : std::nullopt;
  const ids::Qty stock = pledge ? pawn::goods::stock(state, *shop, *pledge) : 0;
  ids::Qty moved = std::min(stock, ids::qty(o.qty));
  if (moved < 1 || !pledge) return fail("the pawnshop holds none of those goods");
  const double weight = world.goods[o.good.i()].weight_jin;
  handling::Place place = handling::Warehouse{o.market};
  if (o.convoy) {
    const std::optional<std::size_t> at = find_convoy(state, house, *o.convoy);
    if (!at) return fail("no such convoy");
    if (!stands_at(state.houses[house].convoys[*at], o.market))
      return fail("convoy not at the market");
    moved = std::min(moved, ids::qty(trade::convoy_room(world, state, house, *at) / weight));
    place = handling::Convoy{*o.convoy};
  } else if (!has_warehouse(state, house, o.market) ||
             firm::leases::let_out(state, house, o.market)) {
    return fail("no warehouse free there");
  }
  if (moved <= 0) return fail("no room for the goods");
  const std::int64_t value = pawn::goods::take(state, *shop, *pledge, moved);
  handling::begin(world, state, house, place, std::nullopt, handling::Goods{o.good, moved, value},
                  static_cast<double>(moved) / 1e6 * weight);
  return Outcome{Done{}};
}

Result<Outcome> buy_from_makers(const world::World& world, state::State& state,
                                derived::Derived& derived, ids::HouseIx house,
                                const sim::orders::Order& order,
                                const sim::orders::kind::BuyFromMakers& o, bool pending) {
  if (o.good.i() >= world.goods.size() || o.market.i() >= world.market_count ||
      o.market.i() >= world.area_of_market.size())
    return fail("no such good or market");
  if (o.qty <= 0) return fail("quantity must be positive");
  const std::optional<std::size_t> at = find_convoy(state, house, o.convoy);
  if (!at) return fail("no such convoy");
  const std::optional<salt::Makers> makers = salt::makers(world, state, o.market, o.good);
  if (!makers) return fail("no makers here sell this salt outside the state's purchase");
  // The purchase is made on the road step, from the waiting list, never on the spot.
  if (!pending) return wait_on(state, house, *at, order, false);
  if (!stands_at(state.houses[house].convoys[*at], o.market))
    return fail("convoy not at the market");
  if (salt::makers_sell_to(world, state, house, o.market, o.good) < 1) {
    if (makers->act &&
        salt::makers_regard(world, state, house, o.market) < salt::regard_threshold(world))
      return fail("the makers sell only to a house of their town or one that has bought from them before");
    return fail("the makers have sold today all they boil beyond the count at their price");
  }
  const double weight = std::max(world.goods[o.good.i()].weight_jin, 1e-9);
  const salt::Offer& offer = makers->offer;
  double units = at_most(trade::convoy_room(world, state, house, *at) / weight, o.qty);
  units = std::min(units, offer.at(o.max_price));
  if (o.max_price < offer.price()) return fail("the makers' price is above the limit");
  units = std::floor(units);
  const double cost = round_half_up(offer.cost(units));
  const ids::Area area = world.area_of_market[o.market.i()];
  const std::int64_t payable =
      money_areas::exchange::payable_in(state, state.houses[house].holder, area, cost);
  if (static_cast<double>(payable) < cost)
    units = std::floor(offer.affordable(static_cast<double>(payable), o.max_price));
  constexpr std::string_view kNothing = "nothing bought: no room, no coin, or the works hold none";
  if (!(units >= 1)) return fail(std::string(kNothing));
  SIM_TRY(salt::Bought bought, salt::from_makers(world, state, derived, house, o.market, o.good,
                                                 units, offer));
  if (!(bought.units >= 1)) return fail(std::string(kNothing));

  const ids::Qty q = ids::qty(bought.units);
  const auto add = [&](ids::Qty qty, std::int64_t wen) {
    Convoy& c = state.houses[house].convoys[*at];
    if (c.cargo.size() <= o.good.i()) c.cargo.resize(world.goods.size(), 0);
    if (c.cost_basis.size() <= o.good.i()) c.cost_basis.resize(world.goods.size(), 0);
    c.cargo[o.good.i()] += qty;
    c.cost_basis[o.good.i()] += wen;
  };
  add(q, bought.cost);
  if (order.by == sim::orders::By::Auto && order.system == sim::orders::System::Trade) {
    auto& outward = state.houses[house].round.outward;
    if (auto it = outward.find(o.convoy); it != outward.end()) it->second.bought += bought.cost;
  }
  std::string caught;
  if (makers->act) {
    const ids::Good goods[] = {o.good};
    SIM_TRY(bool held, unlawful::convoy_act_on(
                           world, state, derived, house, *at,
                           unlawful::market_share(world, state, *makers->act, o.market),
                           o.market, *makers->act, goods));
    if (held)
      caught = ", and was caught";
    else
      salt::makers_bought(state, house, o.market);
  }
  if (caught.empty()) {
    add(-q, -bought.cost);
    handling::begin(world, state, house, handling::Convoy{o.convoy}, std::nullopt,
                    handling::Goods{o.good, q, bought.cost},
                    bought.units * world.goods[o.good.i()].weight_jin);
  }
  return Outcome::done(fmt::format("bought {} from the makers for {}{}",
                                   one_decimal(bought.units), bought.cost, caught));
}

Result<Outcome> haggle(const world::World& world, state::State& state, ids::HouseIx house,
                       const sim::orders::kind::Haggle& o) {
  const std::optional<std::size_t> at = find_convoy(state, house, o.convoy);
  if (!at) return fail("no such convoy");
  const House& h = state.houses[house];
  const Convoy& convoy = h.convoys[*at];
  const bargain::Leader leader = convoy.leader
                                     ? bargain::Leader::of(world, state, house, *convoy.leader)
                                     : bargain::Leader{};
  if (leader.kind > 1) return fail("a convoy must be led by a kin member to bargain");
  const std::size_t most = leader.kind == 1 ? 2 : 3;
  if (!stands_at(convoy, o.market)) return fail("the convoy is not in that town");
  if (!at_home(world, o.market)) return fail("no broker of ours abroad");
  if (o.good.i() >= world.goods.size()) return fail(fmt::format("no good {}", o.good.i()));
  if (o.asks.empty() || o.asks.size() > most) return fail(fmt::format("one to {} asks", most));
  const double max_ask = world.settings.settings.bargain.max_ask;
  if (!std::ranges::all_of(o.asks, [&](double a) { return a > 0 && a <= max_ask; }))
    return fail(fmt::format("an ask is a % above 0 and at most {}", msg_float(max_ask)));
  if (std::ranges::any_of(convoy.bargains, [&](const bargain::Bargain& b) {
        return b.market == o.market && b.good == o.good;
      }))
    return fail("already bargained over this good on this visit");
  const auto side =
      o.side == sim::orders::HaggleSide::Buy ? bargain::Side::Buy : bargain::Side::Sell;
  const bargain::Reserve reserve =
      bargain::reserve(world, state, house, leader.skill, h.standing, h.id,
                       fmt::format("{}-c{}", h.id, convoy.id), o.market, o.good, side, -1);
  const double bound = side == bargain::Side::Buy ? reserve.cap : reserve.floor;
  if (!(bound > 0)) return fail("the broker asks the going price");

  bargain::Exchange ex =
      bargain::run_exchange(reserve, o.asks, o.accept, static_cast<std::uint8_t>(most));
  std::string detail = ex.status == bargain::ExchangeStatus::Agreed
                           ? fmt::format("agreed {}%", msg_float(ex.pct))
                       : ex.status == bargain::ExchangeStatus::Failed ? "the broker broke off"
                                                                      : "walked away";
  const bool broke = ex.status == bargain::ExchangeStatus::Failed;
  // An exchange left open counts as walked away.
  const bargain::ExchangeStatus kept =
      ex.status == bargain::ExchangeStatus::Open ? bargain::ExchangeStatus::Walked : ex.status;
  House& hh = state.houses[house];
  hh.convoys[*at].bargains.push_back(bargain::Bargain{o.market, o.good, side, kept, ex.pct, false,
                                                      state.day, std::move(ex.rounds)});
  if (broke) {
    hh.standing = std::max(0.0, hh.standing - world.settings.settings.bargain.fail_standing);
    people::regard::broken_off(world, state, house, o.market);
  }
  return Outcome::done(std::move(detail));
}

Status forfeit(const world::World& world, state::State& state, derived::Derived& derived,
               ids::HouseIx house, std::size_t convoy, const Penalty& penalty) {
  const ids::Holder holder = state.houses[house].holder;
  std::int64_t removed = 0;
  std::int64_t proceeds = 0;
  for (const CargoLine& line : state.houses[house].convoys.at(convoy).lines()) {
    const double q = static_cast<double>(line.qty) / 1e6;
    const double share = penalty.fraction * q;
    const double part = std::isnan(share) ? q : std::min(q, share);
    if (!(part > 0) || line.good.i() >= world.goods.size()) continue;
    const market::Lot lot{world.goods[line.good.i()].base_price, penalty.market, line.good};
    auto sold = market::sell_payable(state, derived, market::PaymentRoute::market(world), lot,
                                     holder, part, ledger::Kind::Seizure);
    if (!sold) return std::move(sold).fail();
    const auto taken = static_cast<ids::Qty>(round_half_up(part * 1e6));
    const ids::Qty unsold = std::max<ids::Qty>(0, taken - sold->units);
    if (unsold > 0) unlawful::to_state(world, state, derived, penalty.market, line.good, unsold);
    Convoy& c = state.houses[house].convoys[convoy];
    const ids::Qty old = c.cargo[line.good.i()];
    const ids::Qty now = std::max<ids::Qty>(0, old - taken);
    c.cargo[line.good.i()] = now;
    if (line.good.i() < c.cost_basis.size()) {
      const std::int64_t basis = c.cost_basis[line.good.i()];
      const auto kept = static_cast<std::int64_t>(round_half_up(
          static_cast<double>(basis) * static_cast<double>(now) / static_cast<double>(old)));
      c.cost_basis[line.good.i()] = kept;
      removed += basis - kept;
    }
    proceeds += sold->coin;
  }
  House& h = state.houses[house];
  const std::uint32_t id = h.convoys[convoy].id;
  if (auto it = h.round.outward.find(id); it != h.round.outward.end()) it->second.lost += removed;
  if (proceeds != 0) books::reclassify(h, state.day, ledger::Kind::Seizure, "forfeitSale", proceeds, true);
  SIM_CHECK(shangshui::penalty::share_proceeds(world, state, derived, house, penalty.market, proceeds));
  if (penalty.vessels) {
    Convoy& c = state.houses[house].convoys[convoy];
    c.units.boat = 0;
    c.units.ship = 0;
  }
  return {};
}

std::string sale_text(const SoldLot& sale, bool false_declaration) {
  const std::string units = one_decimal(static_cast<double>(sale.qty) / 1e6);
  if (!sale.caught) return fmt::format("sold {} for {}", units, sale.proceeds);
  if (false_declaration) return fmt::format("false declaration caught: {} forfeited", units);
  return fmt::format("adulterated sale caught: {} forfeited", units);
}

}  // namespace sim::house::orders
