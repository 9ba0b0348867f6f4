// The monthly watch on the houses' solvency, and bankruptcy.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/numtext.hpp"
#include "debts/standing.hpp"
#include "ending.hpp"
#include "house.hpp"
#include "house/orders.hpp"
#include "house_rec.hpp"
#include "household.hpp"
#include "ledger.hpp"
#include "loans/deposits.hpp"
#include "loans/repay.hpp"
#include "market/trade.hpp"
#include "money_areas/exchange.hpp"
#include "offices.hpp"
#include "pawn/goods.hpp"
#include "shiyi.hpp"
#include "shops.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::ending {

Status settle_claims(const std::vector<BankruptClaim>& claims,
                     const std::function<std::int64_t()>& cash,
                     const std::function<Status(const BankruptClaim&, double)>& pay) {
  for (const BankruptClaim& c : claims) {
    if (c.priority == 0) continue;
    const double x = std::min(static_cast<double>(std::max<std::int64_t>(cash(), 0)),
                              static_cast<double>(c.amount));
    if (x > 0) SIM_CHECK(pay(c, x));
  }
  double owed = 0;
  for (const BankruptClaim& c : claims)
    if (c.priority == 0) owed += static_cast<double>(c.amount);
  const double funds = std::min(owed, static_cast<double>(std::max<std::int64_t>(cash(), 0)));
  if (funds > 0)
    for (const BankruptClaim& c : claims)
      if (c.priority == 0) SIM_CHECK(pay(c, std::floor(static_cast<double>(c.amount) * funds / owed)));
  return {};
}

Status sell_all(const world::World& world, state::State& state, derived::Derived& derived,
                ids::Holder seller, ids::Mkt market, std::vector<ids::Qty>& goods) {
  if (!house::orders::at_home(world, market)) return {};
  for (std::size_t g = 0; g < goods.size() && g < world.goods.size(); ++g) {
    if (goods[g] <= 0) continue;
    const market::Lot lot{world.goods[g].base_price, market, ids::Good{static_cast<std::uint16_t>(g)}};
    SIM_TRY(const market::Deal sold,
            market::sell_payable(state, derived, market::PaymentRoute::market(world), lot, seller,
                                 static_cast<double>(goods[g]) / static_cast<double>(ids::kUnit),
                                 ledger::Kind::Seizure));
    goods[g] = std::max<ids::Qty>(goods[g] - sold.units, 0);
  }
  return {};
}

Status go_bankrupt(const world::World& world, state::State& state, derived::Derived& derived,
                   ids::HouseIx h) {
  if (state.houses[h].ended) return {};
  const ids::Holder k = state.houses[h].holder;

  note_house(world, state, h);
  HouseScore score = score_house(world, state, h, false);
  score.ended = state.day;
  score.reason = "bankrupt";
  state.ending.set_early(h, std::move(score));

  SIM_CHECK(shops::close_house(world, state, derived, h));
  SIM_CHECK(pawn::goods::bankrupt(world, state, derived, h));
  if (state.houses[h].deposit >= 1) {
    SIM_TRY(const std::int64_t taken,
            loans::withdraw(world, state, derived, h, static_cast<double>(state.houses[h].deposit)));
    (void)taken;
  }

  std::vector<ids::Mkt> stores;
  for (const auto& entry : state.houses[h].warehouses) stores.push_back(entry.first);
  for (const ids::Mkt m : stores) {
    std::vector<ids::Qty> goods = state.houses[h].warehouses.at(m);
    SIM_CHECK(sell_all(world, state, derived, k, m, goods));
    state.houses[h].warehouses.at(m) = std::move(goods);
  }
  for (std::size_t i = 0; i < state.houses[h].convoys.size(); ++i) {
    if (state.houses[h].convoys[i].travel) continue;  // on the road it keeps its cargo
    std::vector<ids::Qty> cargo = state.houses[h].convoys[i].cargo;
    SIM_CHECK(sell_all(world, state, derived, k, state.houses[h].convoys[i].at, cargo));
    house::Convoy& c = state.houses[h].convoys[i];
    c.cargo = std::move(cargo);
    std::fill(c.cost_basis.begin(), c.cost_basis.end(), 0);
  }

  std::vector<BankruptClaim> claims;
  const auto& loans = state.houses[h].loans;
  for (std::size_t i = 0; i < loans.size(); ++i)
    if (loans[i].status != house::LoanStatus::Repaid)
      claims.push_back({kLoanClaim, i, {},
                        round_up_half(static_cast<double>(loans[i].balance) +
                                      static_cast<double>(loans[i].interest_owed)),
                        0});
  const std::vector<std::int64_t> bureau = shiyi::loans_to(state, h);
  for (std::size_t i = 0; i < bureau.size(); ++i)
    if (bureau[i] > 0) claims.push_back({kBureauClaim, i, {}, bureau[i], 1});
  for (const debts::court::Claim& c : debts::court::claims_on(world, state, h))
    if (c.kind != 0) claims.push_back({c.kind, 0, c, c.amount, c.priority});

  auto cash = [&] { return state.holders.coin[k.v]; };
  auto pay = [&](const BankruptClaim& c, double x) -> Status {
    if (c.kind == kLoanClaim) {
      SIM_TRY(const std::int64_t paid, loans::repay_from(world, state, derived, h, c.index, x, k));
      (void)paid;
      return {};
    }
    if (c.kind == kBureauClaim) return shiyi::repay(world, state, derived, h, c.index, x);
    return debts::court::pay_claim(world, state, derived, h, c.court, truncate(x));
  };
  SIM_CHECK(settle_claims(claims, cash, pay));

  // What is left goes to the state: the home cash as well as the purses abroad, each paid
  // at a market of its own money.
  std::vector<ids::Holder> left{k};
  for (const ids::Holder p : money_areas::exchange::purses_of(state, k)) left.push_back(p);
  for (const ids::Holder p : left) {
    const std::int64_t c = state.holders.coin[p.v];
    if (c <= 0) continue;
    const ids::Area area = state.holders.area[p.v];
    const auto& areas = world.area_of_market;
    const ids::Mkt seat = state.houses[h].seat;
    std::optional<ids::Mkt> at;
    if (seat.i() < areas.size() && areas[seat.i()] == area) at = seat;
    for (std::size_t m = 0; !at && m < areas.size(); ++m)
      if (areas[m] == area) at = ids::Mkt{static_cast<std::uint16_t>(m)};
    if (!at) continue;
    SIM_TRY(const std::int64_t paid, offices::pay_receipt(world, state, derived, p, *at,
                                                          static_cast<double>(c),
                                                          ledger::Kind::Estate));
    (void)paid;
  }

  house::message(state, h, "the house is bankrupt: its creditors took what it had");
  return household::end_line_as(world, state, derived, h, "bankrupt");
}

Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived) {
  const double months = world.settings.ending.bankrupt_months;
  const double days = world.settings.settings.days_per_month * (months - 1);
  for (std::size_t i = 0; i < state.houses.size(); ++i) {
    const ids::HouseIx h{static_cast<std::uint16_t>(i)};
    if (state.houses[h].ended) continue;
    note_house(world, state, h);
    if (!debts::court::insolvent(world, state, derived, h)) {
      if (i < state.ending.default_since.size()) state.ending.default_since[i].reset();
      continue;
    }
    const bool player = state.houses[h].is_player;
    const std::optional<std::int32_t> since = at_house(state.ending.default_since, h);
    if (!since) {
      at_house(state.ending.default_since, h) = state.day;
      house::message(state, h,
                     fmt::format("the house's debts exceed what it has, with a debt in default: "
                                 "in {} months more {}",
                                 msg_float(months - 1),
                                 player ? "it is bankrupt" : "the court acts for its creditors"));
      continue;
    }
    if (!(days <= static_cast<double>(state.day - *since))) continue;
    if (player) {
      SIM_CHECK(go_bankrupt(world, state, derived, h));
    } else {
      SIM_CHECK(debts::court::court(world, state, derived, h));
      state.ending.default_since[i].reset();
    }
  }
  return {};
}

}  // namespace sim::ending
