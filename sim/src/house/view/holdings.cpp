#include "house/view/holdings.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <string_view>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "core/result.hpp"
#include "house/view/kin.hpp"
#include "house_rec.hpp"
#include "premises/keeper_view.hpp"
#include "shops/shop_view.hpp"
#include "shops/weighing.hpp"
#include "state.hpp"
#include "trade_credit/lots.hpp"
#include "world.hpp"

namespace sim::house::view {

namespace holdings_form {

namespace bj = boost::json;

bj::value number(double x) { return std::isfinite(x) ? bj::value(x) : bj::value(nullptr); }

double qty(ids::Qty q) { return static_cast<double>(q) / static_cast<double>(ids::kUnit); }

constexpr std::array<std::string_view, 3> kLoanStatus{"current", "defaulted", "repaid"};

trading_party::TradingParty party_of(ids::HouseIx house) {
  return trading_party::TradingParty{trading_party::House{house}};
}

}  // namespace holdings_form

boost::json::value warehouses_ts(const house::House& house) {
  namespace bj = boost::json;
  bj::object out;
  out.reserve(house.warehouses.size());
  for (const auto& [market, stock] : house.warehouses) {
    bj::array goods;
    goods.reserve(stock.size());
    for (const ids::Qty q : stock) goods.push_back(holdings_form::number(holdings_form::qty(q)));
    out.emplace(std::to_string(market.v), std::move(goods));
  }
  return out;
}

boost::json::value workshops_ts(const world::World& world, const house::House& house) {
  namespace bj = boost::json;
  bj::array out;
  out.reserve(house.workshops.size());
  for (const house::Workshop& w : house.workshops) {
    // The state only builds workshops of the world's kinds.
    if (w.kind >= world.workshops.size()) fatal("a workshop of a kind the world lacks");
    bj::object o;
    o.reserve(6);
    o.emplace("id", fmt::format("{}-w{}", house.id, w.id));
    o.emplace("market", w.market.v);
    o.emplace("type", world.workshops[w.kind].row.id);
    o.emplace("level", w.level);
    o.emplace("running", w.running);
    o.emplace("auto", w.auto_);
    out.push_back(std::move(o));
  }
  return out;
}

boost::json::value shops_ts(const world::World& world, const state::State& state,
                            std::optional<ids::HouseIx> index) {
  boost::json::object out;
  if (!index) return out;
  // std::map orders its keys by their bytes, the order the view lists them in.
  for (auto& [key, value] : shops::view(world, state, *index)) out.emplace(key, std::move(value));
  return out;
}

boost::json::value shop_years_ts(const world::World& world, const state::State& state,
                                 const house::House& house, std::optional<ids::HouseIx> index) {
  namespace bj = boost::json;
  namespace w = shops::weighing;
  bj::array out;
  if (!index) return out;
  const auto party = holdings_form::party_of(*index);
  const double rate = trade_credit::carry_of(world, state, house.holder).second;
  struct Entry {
    ids::Mkt market;
    w::Year year;
    bool closed = false;
  };
  std::vector<Entry> years;
  for (const auto& [market, record] : w::open_of(state, party)) {
    if (record->fixed) {
      years.push_back({market, *record->fixed, false});
      continue;
    }
    w::Year y;
    for (const w::Line& l : record->lines) {
      y.markup += l[0];
      y.rent += l[1];
      y.wages += l[2];
      y.held += l[3];
    }
    y.carry = static_cast<double>(y.held) * rate;
    y.day = state.day;
    years.push_back({market, y, false});
  }
  for (const auto& [market, year] : w::closed_of(state, party)) years.push_back({market, year, true});
  // Stable, so that at one market the open year stays before the closed ones.
  std::stable_sort(years.begin(), years.end(),
                   [](const Entry& a, const Entry& b) { return a.market.v < b.market.v; });
  out.reserve(years.size());
  for (const Entry& e : years) out.push_back(e.year.view(e.market, e.closed));
  return out;
}

boost::json::value shop_debts_ts(const world::World& world, const state::State& state,
                                 std::optional<ids::HouseIx> index) {
  namespace bj = boost::json;
  bj::array out;
  if (!index) return out;
  const auto party = holdings_form::party_of(*index);
  for (const std::uint32_t id : trade_credit::of_shop(state, party)) {
    const trade_credit::Lot* lot = trade_credit::find_lot(state, id);
    if (!lot) continue;
    const std::int64_t owed = lot->amount - (lot->settled[0] + lot->settled[1] + lot->settled[2]);
    if (owed <= 0) continue;
    if (lot->good.i() >= world.goods.size()) fatal("a credit lot of a good the world lacks");
    bj::object o;
    o.reserve(10);
    o.emplace("id", lot->id);
    o.emplace("market", lot->market.v);
    o.emplace("seller", lot->seller ? bj::value(bj::string_view(*lot->seller)) : bj::value(nullptr));
    o.emplace("good", world.goods[lot->good.i()].id);
    o.emplace("qty", holdings_form::number(holdings_form::qty(lot->qty)));
    o.emplace("price", lot->amount);
    o.emplace("owed", owed);
    o.emplace("due", lot->due);
    o.emplace("overdue", lot->due < state.day);
    o.emplace("guarantors", lot->guarantors);
    out.push_back(std::move(o));
  }
  for (const trade_credit::Recourse& r : trade_credit::recourses(state)) {
    if (r.debtor != party) continue;
    bj::object o;
    o.reserve(5);
    o.emplace("market", r.market.v);
    o.emplace("seller", "guarantors");
    o.emplace("owed", r.owed);
    o.emplace("due", r.due);
    o.emplace("overdue", r.due < state.day);
    out.push_back(std::move(o));
  }
  return out;
}

boost::json::value branches_ts(const world::World& world, const state::State& state,
                               const house::House& house, std::optional<ids::HouseIx> index) {
  namespace bj = boost::json;
  bj::array out;
  out.reserve(house.branches.size());
  for (const house::Branch& b : house.branches) {
    bj::object o;
    o.reserve(4);
    o.emplace("market", b.market.v);
    o.emplace("kin", man_ref(state, house.id, b.man));
    bj::array months;
    if (const auto it = house.books.branch_months.find(b.market);
        it != house.books.branch_months.end()) {
      months.reserve(it->second.months.size());
      for (const auto& m : it->second.months) {
        bj::object month;
        month.reserve(4);
        month.emplace("sales", m[0]);
        month.emplace("purchases", m[1]);
        month.emplace("hands", m[2]);
        month.emplace("unpaid", m[3]);
        months.push_back(std::move(month));
      }
    }
    o.emplace("months", std::move(months));
    std::optional<bj::value> keeper;
    if (index) keeper = premises::keeper::view(world, state, *index, b.market);
    o.emplace("keeper", keeper ? std::move(*keeper) : bj::value(nullptr));
    out.push_back(std::move(o));
  }
  return out;
}

boost::json::value loans_ts(const house::House& house) {
  namespace bj = boost::json;
  bj::array out;
  out.reserve(house.loans.size());
  for (const house::Loan& l : house.loans) {
    bj::object o;
    o.reserve(9);
    o.emplace("id", fmt::format("{}-l{}", house.id, l.id));
    o.emplace("principal", l.principal);
    o.emplace("balance", l.balance);
    o.emplace("interestOwed", l.interest_owed);
    o.emplace("interestAccrued", l.interest_accrued);
    o.emplace("rate", holdings_form::number(l.rate));
    o.emplace("startDay", l.start_day);
    o.emplace("dueDay", l.due_day);
    o.emplace("status", holdings_form::kLoanStatus[static_cast<std::size_t>(l.status)]);
    out.push_back(std::move(o));
  }
  return out;
}

}  // namespace sim::house::view
