#include "house/buildings.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "derived.hpp"
#include "fiscal.hpp"
#include "holders.hpp"
#include "house.hpp"
#include "house/payments.hpp"
#include "house_rec.hpp"
#include "house/books.hpp"
#include "house/trade.hpp"
#include "js.hpp"
#include "labour/wage.hpp"
#include "labour/workshops.hpp"
#include "ledger.hpp"
#include "market.hpp"
#include "market/trade.hpp"
#include "money_areas/arith.hpp"
#include "money_areas/exchange.hpp"
#include "polities/resident.hpp"
#include "polities/resident_towns.hpp"
#include "pops/hire.hpp"
#include "pops/receipts.hpp"
#include "run/accounts.hpp"
#include "situations.hpp"
#include "state.hpp"
#include "unlawful.hpp"
#include "unlawful/plan_rec.hpp"
#include "unlawful/seized.hpp"
#include "world.hpp"

namespace sim::house::buildings {

namespace upkeep {

constexpr double kWarehouse = 1000;
constexpr double kBranch = 3000;
constexpr double kWorkshop = 2000;

struct Line {
  ids::Mkt market;
  double amount = 0;
};

std::vector<Line> lines(const state::State& state, ids::HouseIx house) {
  const House& h = state.houses[house];
  std::vector<Line> out;
  // A building held on a lease or under the other building's deed is kept by that holder.
  for (const auto& entry : h.warehouses)
    if (warehouse_deed(state, house, entry.first)) out.push_back({entry.first, kWarehouse});
  for (const Branch& b : h.branches)
    if (branch_deed(state, house, b.market)) out.push_back({b.market, kBranch});
  for (const Workshop& w : h.workshops) out.push_back({w.market, kWorkshop});
  return out;
}

// The most whole wen up to `due` the house can pay at the market.
std::int64_t payable(const world::World& world, const state::State& state, ids::HouseIx house,
                     ids::Mkt market, std::int64_t due) {
  auto can = [&](std::int64_t x) {
    return payments::can_market(world, state, house, market, ledger::Kind::Upkeep,
                                static_cast<double>(x));
  };
  if (can(due)) return due;
  std::int64_t low = 0, high = due;
  while (low < high) {
    const std::int64_t mid = low + (high - low + 1) / 2;
    if (can(mid)) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

// Who receives the upkeep at the market: the town class of its province market, or, at a
// foreign polity's resident place that is abroad or closed by a power, the polity's town
// holder there. `town` is set when the town class is paid.
struct Payee {
  ids::Holder holder;
  std::optional<ids::Mkt> town;
};

Result<Payee> payee(const world::World& world, const state::State& state, ids::Mkt market) {
  const bool abroad =
      market.i() >= world.province_count && market.i() < world.first_county();
  if (polities::resident::district(world, market) &&
      (abroad || situations::closed_with_holders(world, state, market, nullptr)))
    if (std::optional<ids::Holder> resident = polities::resident::towns(world, state, market))
      return Payee{*resident, std::nullopt};
  const ids::Mkt town = world.counties.prefecture(market);
  const holders::HolderLayout& layout = world.holder_layout;
  const std::size_t cls = world.roles.town;
  if (town.i() >= layout.markets || cls >= layout.classes)
    return err("no townsfolk to pay at market {}", market.i());
  return Payee{ids::Holder{static_cast<std::uint32_t>(layout.class_base +
                                                      std::size_t{layout.classes} * town.i() +
                                                      cls)},
               town};
}

}  // namespace upkeep

Status pay_upkeep(const world::World& world, state::State& state, derived::Derived& derived,
                  ids::HouseIx house) {
  for (const upkeep::Line& line : upkeep::lines(state, house)) {
    const std::int64_t due = std::max<std::int64_t>(0, js::round_wen(line.amount));
    const std::int64_t amount = upkeep::payable(world, state, house, line.market, due);
    SIM_TRY(upkeep::Payee to, upkeep::payee(world, state, line.market));
    SIM_TRY(std::int64_t paid,
            market::pay_market(world, state, derived, line.market, state.houses[house].holder,
                               static_cast<double>(amount), to.holder, ledger::Kind::Upkeep,
                               std::nullopt));
    if (to.town) pops::receipts::add(state, *to.town, world.roles.town, paid);
  }
  return {};
}

namespace work {

using run::accounts::Side;
using run::accounts::SideType;

Side side(SideType type) { return Side{static_cast<std::uint32_t>(type), 0}; }
Side holder_side(ids::Holder holder) {
  return Side{static_cast<std::uint32_t>(SideType::Holder), holder.v};
}

// The run's flow book, when it is kept.
run::accounts::Book* book(derived::Derived& derived) {
  return derived.accounts && derived.accounts->book ? &*derived.accounts->book : nullptr;
}

// Appends the wage bill of `amount` wen at the market: whole wen, none below one, in the
// two shares the province's wages split into.
void wage_bill(const world::World& world, const state::State& state, ids::HouseIx house,
               ids::Mkt market, ids::Mkt province, double amount, payments::Bill& bill) {
  std::int64_t total = js::round_wen(amount);
  if (total < 1) total = 0;
  const auto weights = labour::workshops::wage_split(state, province);
  for (std::int64_t share : ledger::distribute(total, {weights[0], weights[1]}))
    payments::market_bill(world, state, house, market, ledger::Kind::Wages, bill,
                          static_cast<double>(share));
}

bool can_pay(const state::State& state, ids::Holder holder, const payments::Bill& bill) {
  std::vector<money_areas::exchange::Payment> pays;
  pays.reserve(bill.size());
  for (const auto& [area, amount] : bill) pays.push_back({area, amount});
  auto pools = money_areas::exchange::PaymentPools::of(state);
  return money_areas::exchange::quote_payments(state, holder, pays, pools);
}

// What the sale of the workshop's output did not take is lost.
void lose_unsold(derived::Derived& derived, ids::Holder holder, ids::Good good, ids::Mkt market,
                 ids::Qty unsold) {
  if (run::accounts::Book* b = book(derived))
    b->in_kind("unsold from a workshop", holder_side(holder), side(SideType::Lost), good.v,
               unsold, market.v);
}

}  // namespace work

Status run_workshop(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::HouseIx house, std::size_t position) {
  const House& h = state.houses[house];
  if (position >= h.workshops.size()) fatal("a workshop position beyond the house's workshops");
  const Workshop w = h.workshops[position];
  if (!w.running) return {};
  if (w.kind >= world.workshops.size())
    return err("the workshop {} of the house {} is of kind {}, which this era does not have", w.id,
               h.id, w.kind);
  const ids::Holder holder = h.holder;
  const ids::Mkt m = w.market;
  const ids::Mkt p = world.counties.prefecture(m);
  const std::int32_t today = state.day;

  const std::optional<labour::workshops::Arrangement> hands =
      labour::workshops::arrangement(state, house, m);
  // The workshop waits for the hands it sent for.
  if (hands && today < hands->start && today < hands->end) return {};
  const bool warehouse = has_warehouse(state, house, m);
  // Without a warehouse the inputs come from the market, and a grid without the market has
  // none to give.
  if (!warehouse && m.i() >= state.markets.markets()) return {};
  if (!warehouse && situations::closed_with_holders(world, state, m, nullptr) &&
      !(situations::market_holder(world, state, m) &&
        situations::held_with_holders(world, state, m)))
    return {};

  const world::Workshop& kind = world.workshops[w.kind];
  if (kind.output.i() >= world.goods.size()) fatal("a workshop output beyond the world's goods");
  for (const auto& [good, per_unit] : kind.inputs)
    if (good.i() >= world.goods.size()) fatal("a workshop input beyond the world's goods");
  const std::optional<unlawful::Act> winery =
      fiscal::winery_act(world, state, house, m, kind.output);

  const double fill = labour::workshops::fill_share(state, p);
  const double level = w.level;
  const double full = kind.row.throughput * level * fill;
  const double staff = level * kind.row.workers;
  const double wage =
      hands && today < hands->end
          ? (1 + hands->premium) *
                labour::workshops::wage_from(world, state, hands->from.value_or(m), m)
          : labour::wage(world, state, m);
  const double wages = staff * fill * wage;
  if (!(full > 0)) return {};
  {
    payments::Bill bill;
    work::wage_bill(world, state, house, m, p, wages, bill);
    if (!work::can_pay(state, holder, bill)) return {};
  }

  // std::fmin passes over a NaN, so one unreadable input does not stop the run.
  double allowed = full;
  if (warehouse) {
    for (const auto& [good, per_unit] : kind.inputs)
      allowed = std::fmin(allowed, static_cast<double>(stored(state, house, m, good)) / 1e6 /
                                       per_unit);
    allowed = std::fmax(allowed, 0.0);
  } else {
    for (const auto& [good, per_unit] : kind.inputs)
      market::note_ask(state.markets, derived.curves, m, good, per_unit * full);
    for (const auto& [good, per_unit] : kind.inputs)
      allowed = std::fmin(allowed, static_cast<double>(state.markets.stock_of(m, good)) / 1e6 /
                                       per_unit);
  }

  auto affordable = [&](double x) {
    payments::Bill bill;
    if (!warehouse)
      for (const auto& [good, per_unit] : kind.inputs) {
        const market::Lot lot{world.goods[good.i()].base_price, m, good};
        const market::Deal quote =
            market::quote_buy(state.markets, derived.curves, lot, per_unit * x);
        payments::market_bill(world, state, house, m, ledger::Kind::Inputs, bill,
                              static_cast<double>(quote.coin));
      }
    work::wage_bill(world, state, house, m, p, x * wages / full, bill);
    return work::can_pay(state, holder, bill);
  };
  double run = allowed;
  if (!affordable(allowed)) {
    double low = 0, high = allowed;
    for (int i = 0; i < 40; ++i) {
      const double mid = (high + low) * 0.5;
      if (affordable(mid)) {
        low = mid;
      } else {
        high = mid;
      }
    }
    run = low;
  }
  if (std::isnan(run) || !(run > 1e-9)) return {};

  if (staff > 0) labour::workshops::hire(state, p, staff);
  std::vector<ids::Qty> used;
  used.reserve(kind.inputs.size());
  for (const auto& [good, per_unit] : kind.inputs) {
    if (warehouse) {
      used.push_back(
          take_stored_with_cost(state, house, m, good, js::round_wen(per_unit * run * 1e6)).qty);
      continue;
    }
    const market::Lot lot{world.goods[good.i()].base_price, m, good};
    const market::Deal quote =
        market::quote_buy(state.markets, derived.curves, lot, per_unit * run);
    SIM_TRY(market::Deal bought,
            market::take_bought(state, derived, market::PaymentRoute::market(world), m, good,
                                holder, false, holder, quote.units, quote.coin,
                                ledger::Kind::Inputs));
    used.push_back(bought.units);
  }
  if (run::accounts::Book* b = work::book(derived))
    for (std::size_t i = 0; i < used.size(); ++i)
      b->in_kind("worked up in a workshop", work::holder_side(holder),
                 work::side(work::SideType::Used), kind.inputs[i].first.v, used[i], m.v);
  const ids::Qty made = js::round_wen(run * 1e6);
  if (run::accounts::Book* b = work::book(derived))
    b->in_kind("made in a workshop", work::side(work::SideType::Made), work::holder_side(holder),
               kind.output.v, made, m.v);
  SIM_CHECK(pops::hire::pay(world, state, derived, holder, p, run * wages / full,
                            ledger::Kind::Wages));

  if (winery) return private_wine(world, state, derived, house, position, *winery, made);
  if (warehouse) {
    std::vector<ids::Qty>& stock = open_warehouse(world, state, house, m);
    if (kind.output.i() >= stock.size()) fatal("a warehouse list shorter than the world's goods");
    stock[kind.output.i()] = money_areas::add_wrapping(stock[kind.output.i()], made);
    return {};
  }
  if (made > 0) {
    SIM_TRY(trade::TradeDone sold,
            trade::sell_with_conduct(world, state, derived, house, m, kind.output,
                                     static_cast<double>(made) / 1e6));
    if (made > sold.first) work::lose_unsold(derived, holder, kind.output, m, made - sold.first);
  }
  return {};
}

Status run_workshops(const world::World& world, state::State& state, derived::Derived& derived) {
  for (std::size_t i = 0; i < state.houses.size(); ++i) {
    const ids::HouseIx house{static_cast<std::uint16_t>(i)};
    // The list is read again each time: a day's work may stop a workshop but never adds one.
    for (std::size_t w = 0; w < state.houses[house].workshops.size(); ++w)
      SIM_CHECK(run_workshop(world, state, derived, house, w));
  }
  return {};
}

Status private_wine(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::HouseIx house, std::size_t position, const unlawful::Act& act,
                    ids::Qty made) {
  if (made <= 0) return {};
  const House& h = state.houses[house];
  if (position >= h.workshops.size()) fatal("a workshop position beyond the house's workshops");
  const ids::Mkt m = h.workshops[position].market;
  const ids::Holder holder = h.holder;
  const world::Workshop& kind = world.workshops.at(h.workshops[position].kind);
  const ids::Good wine = kind.output;
  const double base = world.goods[wine.i()].base_price;
  const double units = static_cast<double>(made) / 1e6;

  if (!unlawful::house_act(world, state, house, m, act)) {
    const ids::Mkt p = world.counties.prefecture(m);
    const std::optional<double> level = fiscal::wine_level(world, state, p);
    const trade::Sale sale = trade::Sale::make(world, state, derived, house, m, wine, false, 0,
                                               std::nullopt, false, false, 0,
                                               level ? 1 / *level : 1);
    const auto quote = sale.quote(world, state, derived, units);
    SIM_TRY(trade::TradeDone sold, sale.finish(world, state, derived, quote, 0, false,
                                               trade::Conduct::Honest, false, std::nullopt));
    if (made > sold.first) work::lose_unsold(derived, holder, wine, m, made - sold.first);
    return {};
  }

  // Caught: the wine is seized and sold for what the market can pay, and the winery stops.
  const double price = market::unit_price(state.markets, derived.curves, m, wine, base);
  const std::int64_t funds_before = money_areas::exchange::funds(state, holder);
  SIM_TRY(market::Deal sold,
          market::sell_payable(state, derived, market::PaymentRoute::market(world),
                               market::Lot{base, m, wine}, holder, units, ledger::Kind::Seizure));
  const ids::Qty unsold = std::max<ids::Qty>(0, made - sold.units);
  if (unsold > 0) unlawful::to_state(world, state, derived, m, wine, unsold);
  // The proceeds were booked as a seizure payment under "loans"; they are a forfeit sale.
  books::reclassify(state.houses[house], state.day, ledger::Kind::Seizure, "forfeitSale",
                    sold.coin, true);
  state.houses[house].workshops[position].running = false;

  std::optional<std::uint32_t> man;
  for (const Branch& b : state.houses[house].branches)
    if (b.market == m) {
      man = b.man;
      break;
    }
  const std::int64_t lost =
      money_areas::sub_wrapping(money_areas::exchange::funds(state, holder), funds_before);
  const ids::Good goods[] = {wine};
  return unlawful::house_caught(world, state, derived, house, m, units * price, act, goods, lost,
                                man,
                                fmt::format("the winery at {}", world.market_names.at(m.i())));
}

}  // namespace sim::house::buildings
