#include <gtest/gtest.h>

#include <vector>

#include "fixture.hpp"

namespace t_money_areas_planning {

using sim::ids::Area;
using sim::ids::Holder;
using t_money_areas_fixture::HolderKind;
namespace ex = sim::money_areas::exchange;
using Bill = std::vector<ex::Payment>;

// Both pools at one coin to the copper coin, 10,000 on each side.
struct Game : t_money_areas_fixture::MoneyGame {
  Game() {
    open_pool(one, 10000, 10000);
    open_pool(two, 10000, 10000);
  }
  // A holder of the kind in the area, with purses in the other areas holding the coin given.
  Holder holder(HolderKind kind, Area home, std::int64_t at_home,
                std::vector<std::pair<Area, std::int64_t>> abroad = {}) {
    const Holder h = add(kind, home, at_home);
    for (auto [area, wen] : abroad) give(*ex::purse_in(s, h, area), wen);
    return h;
  }
};
struct Planning : ::testing::Test, Game {};

TEST_F(Planning, BillsAreMetFromThePocketsExchangingOnlyForMerchants) {
  struct Case {
    const char* what;
    HolderKind kind;
    Area home;
    std::int64_t at_home;
    std::vector<std::pair<Area, std::int64_t>> abroad;
    Bill bill;
    bool payable;
  };
  const Area c{0}, a1{1}, a2{2};
  const Case cases[] = {
      {"nothing to pay", HolderKind::Market, c, 0, {}, {}, true},
      {"amounts of 0 are passed over", HolderKind::Market, c, 0, {}, {{a1, 0}, {c, -5}}, true},
      {"a non-merchant pays at home", HolderKind::Market, c, 5000, {}, {{c, 5000}}, true},
      {"but cannot exchange", HolderKind::Market, c, 5000, {}, {{a1, 100}}, false},
      {"a merchant exchanges copper", HolderKind::House, c, 10000, {}, {{a1, 500}}, true},
      {"and pays the rest at home", HolderKind::House, c, 10000, {}, {{a1, 500}, {c, 9462}}, true},
      {"less what the exchange took", HolderKind::House, c, 10000, {}, {{a1, 500}, {c, 9463}},
       false},
      {"area coin changes into copper", HolderKind::House, a1, 2000, {}, {{c, 1000}}, true},
      {"never for a payment at home", HolderKind::House, c, 100, {{a1, 10000}}, {{c, 500}}, false},
      {"a purse pays in its area", HolderKind::House, c, 0, {{a2, 700}}, {{a2, 700}}, true},
      {"copper short, then a third area's purse", HolderKind::House, c, 100, {{a2, 5000}},
       {{a1, 500}}, false},
      {"copper enough before the third area", HolderKind::House, c, 10000, {{a2, 5000}},
       {{a1, 500}}, true},
      {"a home beyond copper cannot change into another", HolderKind::House, a2, 5000,
       {{c, 10000}}, {{a1, 500}}, false},
      {"the band holds a trader back", HolderKind::Trader, c, 10000, {}, {{a1, 500}}, false},
      {"within the band", HolderKind::Trader, c, 10000, {}, {{a1, 250}}, true},
      {"an agent's purse is not band-limited", HolderKind::AgentPurse, c, 10000, {}, {{a1, 500}},
       true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Game g;
    const Holder h = g.holder(k.kind, k.home, k.at_home, k.abroad);
    EXPECT_EQ(ex::can_pay_sequence(g.s, h, k.bill), k.payable);
    ex::PaymentPools pools = ex::PaymentPools::of(g.s);
    EXPECT_EQ(ex::quote_payments(g.s, h, k.bill, pools), k.payable);
    // Planning moves nothing.
    EXPECT_EQ(g.coin(h), k.at_home);
    EXPECT_EQ(ex::PaymentPools::of(g.s), (ex::PaymentPools{{{0, 0}, {10000, 10000}, {10000, 10000}}}));
  }
}

TEST_F(Planning, ThePoolsCopyCarriesTheExchangesFromBillToBill) {
  const Holder house = holder(HolderKind::House, copper, 10000);
  ex::PaymentPools pools = ex::PaymentPools::of(s);
  const Bill small{{one, 500}};
  ASSERT_TRUE(ex::quote_payments(s, house, small, pools));
  EXPECT_EQ(pools.pools[1], (ex::Pool{10538, 9500}));
  EXPECT_EQ(pools.pools[2], (ex::Pool{10000, 10000}));

  // Alone each bill passes; the second, planned on the pool the first left, does not.
  const Bill big{{one, 3000}};
  ex::PaymentPools series = ex::PaymentPools::of(s);
  EXPECT_TRUE(ex::can_pay_sequence(s, house, big));
  ASSERT_TRUE(series.try_bill(s, house, big));
  EXPECT_EQ(series.pools[1], (ex::Pool{14412, 7000}));
  EXPECT_FALSE(series.try_bill(s, house, big));
  EXPECT_EQ(series.pools[1], (ex::Pool{14412, 7000}));  // a refused bill leaves them
  // Bills that need no exchange read the pockets afresh, so each fits alone.
  const Bill at_home{{copper, 8000}};
  EXPECT_TRUE(series.try_bill(s, house, at_home));
  EXPECT_TRUE(series.try_bill(s, house, at_home));
}

TEST_F(Planning, PayableInFindsTheLargestAmount) {
  // Pools so deep that a trade barely moves them: only the fee and the margin count.
  Game g;
  g.open_pool(g.one, 100000000, 100000000);
  const Holder house = g.holder(HolderKind::House, g.copper, 1000);
  // 1000 wen are worth 980 area coins at the margin, but the plan keeps back a thousandth.
  EXPECT_FALSE(ex::can_pay_sequence(g.s, house, Bill{{g.one, 980}}));
  EXPECT_TRUE(ex::can_pay_sequence(g.s, house, Bill{{g.one, 979}}));
  EXPECT_EQ(ex::payable_in(g.s, house, g.one, 980), 979);
  EXPECT_EQ(ex::payable_in(g.s, house, g.one, 500.4), 500);
  EXPECT_EQ(ex::payable_in(g.s, house, g.one, -3), 0);
  // At home: the coin it has, never below 0.
  EXPECT_EQ(ex::payable_in(g.s, house, g.copper, 600), 600);
  EXPECT_EQ(ex::payable_in(g.s, house, g.copper, 5000), 1000);
  const Holder debtor = g.holder(HolderKind::House, g.one, -40);
  EXPECT_EQ(ex::payable_in(g.s, debtor, g.one, 100), 0);
  EXPECT_EQ(ex::payable_in(g.s, Holder{0}, g.one, 100), 0);  // a market never exchanges
}

TEST_F(Planning, FundingAPaymentChangesMoneyIntoThePurse) {
  const Holder house = holder(HolderKind::House, copper, 10000);
  auto got = ex::fund_payment(s, none, house, one, 500.2);
  ASSERT_TRUE(got) << got.error().message;
  EXPECT_EQ(*got, 500);
  const Holder purse = *ex::find_purse(s, house, one);
  EXPECT_EQ(coin(purse), 500);
  EXPECT_EQ(coin(house), 10000 - 538);
  // A purse that holds enough needs no change.
  EXPECT_EQ(*ex::fund_payment(s, none, house, one, 300), 300);
  EXPECT_EQ(coin(house), 10000 - 538);
  EXPECT_EQ(*ex::fund_payment(s, none, house, one, 0.4), 0);

  // A trader is held to the band; what it cannot change stays short. The house's change
  // has already taken the pool past the band.
  const Holder trader = holder(HolderKind::Trader, copper, 10000);
  EXPECT_EQ(*ex::fund_payment(s, none, trader, one, 3000), 0);
  Game fresh;
  const Holder other = fresh.holder(HolderKind::Trader, fresh.copper, 10000);
  const double room = ex::band_room(fresh.s, fresh.one, true, 0.02);
  auto banded = ex::fund_payment(fresh.s, fresh.none, other, fresh.one, 3000);
  ASSERT_TRUE(banded);
  EXPECT_GT(*banded, 0);
  EXPECT_LE(*banded, room);

  // A kin purse answers what its coin would buy; a market cannot fund at all.
  const Holder kin = holder(HolderKind::KinPurse, copper, 200);
  EXPECT_EQ(*ex::fund_payment(s, none, kin, one, 1000),
            static_cast<std::int64_t>(ex::quote(s, copper, one, 200)));
  EXPECT_EQ(*ex::fund_payment(s, none, kin, one, 10), 10);
  EXPECT_EQ(*ex::fund_payment(s, none, Holder{0}, one, 10), 0);
}

}  // namespace t_money_areas_planning
