#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixture.hpp"

namespace t_money_areas_purses {

using sim::ids::Holder;
using sim::ledger::Kind;
using t_money_areas_fixture::HolderKind;
namespace ex = sim::money_areas::exchange;
namespace ledger = sim::ledger;

// Area 1's pool opened at one coin to the copper coin.
struct Game : t_money_areas_fixture::MoneyGame {
  Game() { open_pool(one, 10000, 10000); }
  Holder treasury() const { return Holder{w.holder_layout.treasury}; }
};
struct Purses : ::testing::Test, Game {};

TEST_F(Purses, AMerchantPaysAcrossAreasFromAPurseCoveredThroughThePool) {
  struct Case {
    const char* what;
    std::int64_t copper;
    std::int64_t copper_after, purse_after, copper_into_pool;
  };
  for (const Case& c : {
           Case{"covered in full", 10000, 9462, 0, 538},
           // 100 wen change into 97: the purse pays the rest in debt.
           Case{"too little money overall", 100, 0, -403, 100},
       }) {
    SCOPED_TRACE(c.what);
    Game g;
    const Holder house = g.add(HolderKind::House, g.copper, c.copper, 2);
    auto paid = ledger::pay_with(g.s, g.none, house, market(1), Kind::Sale, 500, false);
    ASSERT_TRUE(paid) << paid.error().message;
    EXPECT_EQ(*paid, 500);
    const auto purse = ex::find_purse(g.s, house, g.one);
    ASSERT_TRUE(purse);
    EXPECT_EQ(ex::purses_of(g.s, house), std::vector<Holder>{*purse});
    EXPECT_EQ(g.s.holders.record[purse->v], 2u);
    EXPECT_EQ(ex::house_of(g.s, *purse), sim::ids::HouseIx{2});
    EXPECT_EQ(g.coin(house), c.copper_after);
    EXPECT_EQ(g.coin(*purse), c.purse_after);
    EXPECT_EQ(g.coin(market(1)), 500);
    EXPECT_EQ(g.copper_reserve(g.one), 10000 + c.copper_into_pool);
    // A second payment uses the same purse.
    ASSERT_TRUE(ledger::pay_with(g.s, g.none, house, market(1), Kind::Sale, 1, false));
    EXPECT_EQ(ex::purses_of(g.s, house).size(), 1u);
  }
}

TEST_F(Purses, CrossingsRouteByTheHoldersKinds) {
  const Holder trader = add(HolderKind::Trader, one, 0, 5);
  const Holder kin = add(HolderKind::KinPurse, copper, 2000);
  const Holder payer = market(0);
  give(payer, 5000);
  give(treasury(), 1000);
  give(rows(one).treasury_purse, 60);

  // The Treasury's state pay across areas is not made at all.
  EXPECT_EQ(*ledger::pay_with(s, none, treasury(), market(1), Kind::StatePay, 100, false), 0);
  // Other payments of a fixed holder come from its purse there, no more than it holds.
  EXPECT_EQ(*ledger::pay_with(s, none, treasury(), market(1), Kind::Sale, 100, false), 60);
  EXPECT_EQ(coin(rows(one).treasury_purse), 0);
  EXPECT_EQ(coin(treasury()), 1000);
  EXPECT_EQ(coin(market(1)), 60);

  // A payee that keeps purses takes the payment in its purse in the payer's area.
  EXPECT_EQ(*ledger::pay_with(s, none, payer, trader, Kind::Sale, 300, false), 300);
  const auto copper_purse = ex::find_purse(s, trader, copper);
  ASSERT_TRUE(copper_purse);
  EXPECT_EQ(coin(*copper_purse), 300);
  EXPECT_EQ(coin(trader), 0);
  EXPECT_EQ(copper_reserve(one), 10000);  // no exchange

  // A kin purse pays its dues as the payee's amount, the pool taking what it costs.
  EXPECT_EQ(*ledger::pay_with(s, none, kin, market(1), Kind::Tax, 100, false), 100);
  EXPECT_EQ(coin(market(1)), 160);
  EXPECT_LT(coin(kin), 2000 - 100);

  // Two holders without purses trade through the pool.
  const std::int64_t yield = static_cast<std::int64_t>(ex::quote(s, copper, one, 1000));
  EXPECT_EQ(*ledger::pay_with(s, none, payer, market(1), Kind::Sale, 1000, false), yield);
  EXPECT_EQ(coin(payer), 5000 - 300 - 1000);
  EXPECT_EQ(coin(market(1)), 160 + yield);

  // A fixed holder in an area without its rows has no purse for the crossing.
  s.money.rows.pop_back();
  auto none_there = ledger::pay_with(s, none, treasury(), market(2), Kind::Sale, 10, false);
  ASSERT_FALSE(none_there);
  EXPECT_EQ(none_there.error().message, "a purse for the crossing");
}

TEST_F(Purses, ANegativePaymentAcrossAreasIsThePaymentTheOtherWay) {
  const Holder trader = add(HolderKind::Trader, one, 0, 5);
  const Holder copper_purse = *ex::purse_in(s, trader, copper);
  give(copper_purse, 400);
  auto back = ledger::pay_with(s, none, market(0), trader, Kind::Sale, -100, false);
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(*back, -100);
  EXPECT_EQ(coin(copper_purse), 300);
  EXPECT_EQ(coin(market(0)), 100);
  EXPECT_EQ(coin(trader), 0);
}

TEST_F(Purses, AHoldersMoneyInAllAreasSumsAndValues) {
  open_pool(one, 10000, 20000);  // area 1 at two coins to the copper coin
  open_pool(two, 10000, 5000);   // area 2 at half a coin
  const Holder trader = add(HolderKind::Trader, copper, 1000, 6);
  const Holder in_one = *ex::purse_in(s, trader, one);
  const Holder in_two = *ex::purse_in(s, trader, two);
  give(in_one, 500);
  give(in_two, -200);
  EXPECT_EQ(ex::purses_of(s, trader), (std::vector<Holder>{in_one, in_two}));
  EXPECT_EQ(ex::funds(s, trader), 1300);
  // Another area's money counts through the pool, less a hundredth; debts abroad count 0.
  EXPECT_DOUBLE_EQ(ex::funds_at(w, s, trader, sim::ids::Mkt{0}), 1000 + 0.49 * 500 * 0.99);
  EXPECT_DOUBLE_EQ(ex::funds_at(w, s, trader, sim::ids::Mkt{1}), 1.96 * 1000 * 0.99 + 500);
  // Valued at home, a debt abroad counts as it stands.
  EXPECT_DOUBLE_EQ(ex::purses_value(s, trader), 0.49 * 500 - (0.98 / 0.5) * 200);
  // Without purses a holder's own coin counts, debts too.
  const Holder poor = add(HolderKind::Trader, copper, -50);
  EXPECT_EQ(ex::funds_at(w, s, poor, sim::ids::Mkt{0}), -50);
  EXPECT_EQ(ex::funds(s, poor), -50);
  EXPECT_EQ(ex::purses_value(s, poor), 0);

  // The state's fixed holders keep one purse in each area beyond copper.
  const Holder vault{w.holder_layout.vault};
  EXPECT_EQ(ex::purses_of(s, vault),
            (std::vector<Holder>{rows(one).vault_purse, rows(two).vault_purse}));
  EXPECT_FALSE(ex::find_purse(s, vault, copper));
  EXPECT_EQ(ex::purse_in(s, vault, copper), vault);
  // Holders of other kinds keep none.
  EXPECT_FALSE(ex::purse_in(s, market(0), one));
  EXPECT_TRUE(ex::purses_of(s, market(0)).empty());
}

TEST_F(Purses, PursesAreReleasedOnlyEmpty) {
  const Holder agent = add(HolderKind::Agent, copper, 0, 8);
  const Holder a = *ex::purse_in(s, agent, one);
  const Holder b = *ex::purse_in(s, agent, two);
  give(b, -3);
  auto refused = ex::release_purses(s, agent);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message,
            fmt::format("holder {}'s purse {} released with -3 coin", agent.v, b.v));
  EXPECT_EQ(ex::purses_of(s, agent), (std::vector<Holder>{a, b}));
  EXPECT_FALSE(s.holders.ended(a));
  give(b, 3);
  ASSERT_TRUE(ex::release_purses(s, agent));
  EXPECT_TRUE(ex::purses_of(s, agent).empty());
  EXPECT_FALSE(s.money.purses.contains(agent));
  EXPECT_TRUE(s.holders.ended(a));
  EXPECT_TRUE(s.holders.ended(b));
  EXPECT_TRUE(ex::release_purses(s, agent));  // nothing left to release
}

TEST_F(Purses, HomeWorthIsTheShareTheBandLetsHome) {
  const Holder trader = add(HolderKind::Trader, copper, 0);
  EXPECT_EQ(ex::home_worth(w, s, trader, one, 0, 0), 1);  // no purse there
  EXPECT_EQ(ex::home_worth(w, s, trader, copper, 0, 0), 1);
  const Holder purse = *ex::purse_in(s, trader, one);
  EXPECT_EQ(ex::home_worth(w, s, trader, one, 0, 0), 1);  // an empty purse
  give(purse, 1000);
  // 1000 area coins are worth 980 wen; the band lets 239 of them out of the pool.
  struct Case {
    double planned, extra, share;
  };
  for (const Case& c : {Case{0, 0, 239 / 980.0}, Case{100, 0, (239 - 98) / 980.0},
                        Case{0, 500, (500 + 239) / 980.0}, Case{0, 5000, 1}, Case{1000, 0, 0},
                        Case{-100, -100, 239 / 980.0}}) {
    EXPECT_DOUBLE_EQ(ex::home_worth(w, s, trader, one, c.planned, c.extra), c.share)
        << c.planned << " " << c.extra;
  }
  s.money.areas[1].reset();
  EXPECT_EQ(ex::home_worth(w, s, trader, one, 0, 0), 1);  // no pool to change through
}

TEST_F(Purses, MoneyWaitingToComeHomeByAreas) {
  const Holder waiting = add(HolderKind::Trader, copper, 0);
  const Holder away = add(HolderKind::Venture, copper, 0);
  const Holder house = add(HolderKind::House, copper, 0);
  const Holder iron = add(HolderKind::Agent, one, 0);
  give(*ex::purse_in(s, waiting, one), 300);
  give(*ex::purse_in(s, waiting, two), 50);
  give(*ex::purse_in(s, away, one), 1000);   // waits at a market of another area
  give(*ex::purse_in(s, house, one), 1000);  // houses are not counted
  give(*ex::purse_in(s, iron, copper), 70);
  give(*ex::purse_in(s, iron, two), -5);     // debts count 0
  auto wait = [&](Holder h) -> std::optional<sim::ids::Mkt> {
    if (h == away) return sim::ids::Mkt{1};
    if (h == iron) return sim::ids::Mkt{1};
    if (h == waiting) return sim::ids::Mkt{0};
    return std::nullopt;
  };
  // Rows: the home area; columns: the area the money waits in.
  EXPECT_EQ(ex::waiting_home(w, s, wait),
            (std::vector<std::int64_t>{0, 300, 50, 70, 0, 0, 0, 0, 0}));
  // No opened area, or a world of copper alone: nothing waits.
  s.money.areas.assign(3, std::nullopt);
  EXPECT_EQ(ex::waiting_home(w, s, wait), std::vector<std::int64_t>(9, 0));
  sim::world::World copper_only = sim::testing::least_world();
  copper_only.extra_areas = 0;
  EXPECT_EQ(ex::waiting_home(copper_only, s, wait), std::vector<std::int64_t>{0});
}

TEST_F(Purses, PaymentsAreBookedInTheAreasAccounts) {
  const Holder house = add(HolderKind::House, copper, 1000, 3);
  const Holder purse = *ex::purse_in(s, house, one);
  give(purse, 400);
  give(market(1), 1000);
  const Holder office = s.holders.push(HolderKind::Office, one, std::nullopt, 0);
  give(office, 100);
  const Holder takes = rows(one).treasury_purse;
  auto& area = *s.money.area(one);
  struct Case {
    Holder payer, payee;
    Kind kind;
    std::int64_t takings, spending;  // after the payment
  };
  const Case cases[] = {
      {market(1), takes, Kind::Tax, 10, 0},     // the state takes from the people
      {market(1), takes, Kind::Mint, 10, 0},    // not minting
      {market(1), office, Kind::Paper, 10, 0},  // nor paper
      {office, takes, Kind::Tax, 10, 0},        // nor from its own accounts
      {purse, market(1), Kind::Sale, 10, 10},   // a house spends in the area
      {purse, takes, Kind::Tax, 20, 20},
      {purse, market(1), Kind::Exchange, 20, 20},  // exchange legs are no spending
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ledger::pay_with(s, none, c.payer, c.payee, c.kind, 10, false));
    EXPECT_EQ(area.state_takings, c.takings) << static_cast<int>(c.kind);
    EXPECT_EQ(area.house_spending[sim::ids::HouseIx{3}], c.spending) << static_cast<int>(c.kind);
  }
  EXPECT_TRUE(ex::state_account(s, office));
  EXPECT_TRUE(ex::state_account(s, takes));
  EXPECT_FALSE(ex::state_account(s, rows(one).vault_purse));
  EXPECT_FALSE(ex::state_account(s, s.holders.push(HolderKind::Office, copper, std::nullopt, 0)));
}

}  // namespace t_money_areas_purses
