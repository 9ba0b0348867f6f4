#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixture.hpp"

namespace t_money_areas_pools {

using sim::ids::Holder;
using sim::ledger::Kind;
using t_money_areas_fixture::HolderKind;
namespace ex = sim::money_areas::exchange;

struct Pools : ::testing::Test, t_money_areas_fixture::MoneyGame {
  using MoneyGame = t_money_areas_fixture::MoneyGame;
  const Holder home = market(0);  // copper
  const Holder far = market(1);   // area 1
  const Holder third = market(2); // area 2
};

TEST_F(Pools, QuotesAndValuesReadTheReservesWithTheFee) {
  open_pool(one, 10000, 20000);  // two area-1 coins to the copper coin
  open_pool(two, 10000, 5000);   // half a coin
  const double f = 0.02;
  EXPECT_EQ(ex::price(s, one), 2);
  EXPECT_EQ(ex::price(s, copper), 1);
  EXPECT_EQ(ex::value(s, one, one), 1);
  EXPECT_EQ(ex::value(s, copper, one), (1 - f) * 2);
  EXPECT_EQ(ex::value(s, one, copper), (1 - f) / 2);
  // Between two other areas the fee is paid twice.
  EXPECT_EQ(ex::value(s, one, two), (1 - f) * ((1 - f) / 2) * 0.5);
  EXPECT_EQ(ex::quote(s, one, one, 7.5), 7.5);
  EXPECT_EQ(ex::quote(s, copper, one, 1000), 1781);  // floor(0.98 × 1818.18)
  EXPECT_EQ(ex::quote(s, copper, one, 0), 0);
  EXPECT_EQ(ex::quote(s, copper, one, 1e9), 9800);  // half the reserve at most, less the fee
  EXPECT_EQ(ex::quote(s, one, two, 1000), 0);       // no single pool joins them
  s.money.areas[2].reset();
  EXPECT_EQ(ex::price(s, two), 1);
  EXPECT_EQ(ex::quote(s, copper, two, 1000), 0);
  EXPECT_EQ(ex::value(s, two, copper), 1 - f);
}

TEST_F(Pools, SwapInTakesTheYieldWithinTheCap) {
  struct Case {
    const char* what;
    std::int64_t copper_side, coin_side;
    bool copper_in;
    double spend;
    std::int64_t paid, received;
  };
  const Case cases[] = {
      {"copper in", 10000, 10000, true, 1000, 1000, 890},
      {"area coin in", 10000, 20000, false, 2000, 2000, 890},
      {"a yield below one still takes the wen", 100, 100, true, 1, 1, 0},
      {"capped: the rest stays with the payer", 10000, 10000, true, 100000, 10000, 4900},
      {"nothing to spend", 10000, 10000, true, 0.4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoneyGame g;
    g.open_pool(g.one, c.copper_side, c.coin_side);
    const Holder payer = c.copper_in ? market(0) : market(1);
    const Holder payee = c.copper_in ? market(1) : market(0);
    g.give(payer, 200000);
    auto got = ex::swap_in(g.s, g.none, payer, payee, Kind::Sale, c.spend);
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(*got, c.received);
    EXPECT_EQ(g.coin(payer), 200000 - c.paid);
    EXPECT_EQ(g.coin(payee), c.received);
    const std::int64_t copper_moved = c.copper_in ? c.paid : -c.received;
    const std::int64_t coin_moved = c.copper_in ? -c.received : c.paid;
    EXPECT_EQ(g.copper_reserve(g.one), c.copper_side + copper_moved);
    EXPECT_EQ(g.coin(g.s.money.exchange_holder), c.copper_side + copper_moved);
    EXPECT_EQ(g.coin_reserve(g.one), c.coin_side + coin_moved);
  }
}

TEST_F(Pools, TradesNeedOnePoolBetweenCopperAndAnArea) {
  open_pool(one, 10000, 10000);
  give(far, 100);
  give(home, 100);
  struct Case {
    Holder payer, payee;
    const char* message;
  };
  for (const Case& c : {
           Case{far, third, "the exchange changes copper for another area's coin, not area 1 for 2"},
           Case{home, third, "area 2 has no exchange"},
       }) {
    EXPECT_EQ(ex::swap_in(s, none, c.payer, c.payee, Kind::Sale, 50).error().message, c.message);
    EXPECT_EQ(ex::swap_for_out(s, none, c.payer, c.payee, Kind::Sale, 50).error().message,
              c.message);
  }
  EXPECT_EQ(ex::sides(s, copper, copper).error().message,
            "the exchange changes copper for another area's coin, not area 0 for 0");
  EXPECT_EQ(coin(far), 100);
  EXPECT_EQ(coin(home), 100);
}

TEST_F(Pools, SwapForOutPaysWhatTheReceiptCostsOrWhatThePayerHas) {
  struct Case {
    const char* what;
    std::int64_t has;
    double want;
    std::int64_t paid, received;
  };
  const Case cases[] = {
      {"the whole want", 5000, 890.7, 999, 890},
      {"capped at half the reserve", 50000, 6000, 10000, 4900},
      {"as much as 500 wen buy", 500, 890, 500, 466},
      {"a payer in debt buys nothing", -20, 890, 0, 0},
      {"a want below one", 5000, 0.9, 0, 0},
      {"not a number", 5000, std::nan(""), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoneyGame g;
    g.open_pool(g.one, 10000, 10000);
    g.give(market(0), c.has);
    auto got = ex::swap_for_out(g.s, g.none, market(0), market(1), Kind::Sale, c.want);
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(*got, c.received);
    EXPECT_EQ(g.coin(market(0)), c.has - c.paid);
    EXPECT_EQ(g.coin(market(1)), c.received);
    EXPECT_EQ(g.copper_reserve(g.one), 10000 + c.paid);
  }
}

TEST(BandNet, OneMoreThanTheLargestReceiptInsideTheBound) {
  struct Case {
    double out, in, fee, factor, room;
  };
  for (const Case& c : {
           Case{10000, 10000, 0.02, 0.95, 251},
           Case{10000, 10000, 0.02, 1 / 1.05, 239},
           Case{10000, 10000, 0.02, 0, 4900},  // no bound: the cap decides
           Case{9000, 10000, 0.02, 0.95, 0},   // already beyond the bound
           Case{9500, 10000, 0.02, 0.95, 1},   // exactly at it
           Case{1, 10000, 0.02, 0.95, 0},      // not one whole unit under the cap
           Case{100, 100, 0.99, 0.5, 0},       // nor after a heavy fee
       }) {
    EXPECT_EQ(ex::band_net(c.out, c.in, c.fee, 0.5, c.factor), c.room)
        << c.out << " " << c.in << " " << c.factor;
  }
}

TEST_F(Pools, BandRoomAndBringingMoneyHome) {
  EXPECT_EQ(ex::band_room(s, one, true, 0.02), 0);  // no pool yet
  open_pool(one, 10000, 10000);
  EXPECT_EQ(ex::band_room(s, one, true, 0.02), 251);
  EXPECT_EQ(ex::band_room(s, one, false, 0.02), 239);

  // A small change stays inside the band and spends what it may.
  give(far, 100);
  auto small = ex::change_home_up_to(s, none, far, home, 1000, 1000);
  ASSERT_TRUE(small) << small.error().message;
  EXPECT_EQ(*small, 97);  // floor(0.98 × 99.01)
  EXPECT_EQ(coin(far), 0);
  // A large one takes out only the band's room.
  give(far, 5000);
  const double room = ex::band_room(s, one, false, 0.02);
  auto large = ex::change_home_up_to(s, none, far, home, 5000, 1000);
  ASSERT_TRUE(large) << large.error().message;
  EXPECT_EQ(*large, room);
  EXPECT_GT(coin(far), 0);
  // Nothing when there is nothing to spend or to receive.
  EXPECT_EQ(*ex::change_home_up_to(s, none, far, home, 0, 1000), 0);
  EXPECT_EQ(*ex::change_home_up_to(s, none, far, home, 1000, 0), 0);
}

TEST_F(Pools, HouseSurchargeAddsToTheFeeUntilItsDay) {
  open_pool(one, 10000, 10000);
  const Holder house = add(HolderKind::House, copper, 0, 3);
  const Holder purse = s.holders.push(HolderKind::Purse, one, house.v, 3);
  s.money.purses[house].push_back(purse);
  s.money.area(one)->surcharges[sim::ids::HouseIx{3}] = {10.0, 0.08};
  give(house, 1000);
  s.day = 9;
  EXPECT_EQ(ex::effective_fee(s, one, house, std::nullopt), 0.02 + 0.08);
  EXPECT_EQ(ex::effective_fee(s, one, market(0), purse), 0.02 + 0.08);  // the payee's house
  auto got = ex::swap_in(s, none, house, purse, Kind::Exchange, 1000);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, 818);  // floor(0.90 × 909.09)
  s.day = 10;
  EXPECT_EQ(ex::effective_fee(s, one, house, std::nullopt), 0.02);

  // A fee of 1 or more yields nothing, and never makes the payee pay.
  s.money.area(one)->surcharges[sim::ids::HouseIx{3}] = {20.0, 1.5};
  const std::int64_t in_purse = coin(purse);
  give(house, 1000);
  auto none_out = ex::swap_in(s, none, house, purse, Kind::Exchange, 100);
  ASSERT_TRUE(none_out);
  EXPECT_EQ(*none_out, 0);
  EXPECT_EQ(coin(purse), in_purse);
  EXPECT_EQ(coin(house), 1000 - 100);
  EXPECT_EQ(*ex::swap_for_out(s, none, house, purse, Kind::Exchange, 100), 0);
  EXPECT_EQ(coin(house), 1000 - 100);
}

TEST_F(Pools, ChangersPayTheSurplusAboveTheDepthToTheTowns) {
  open_pool(one, 40000, 40000);
  const std::size_t town = w.roles.town;
  w.class_people.assign(3 * w.class_count, 0.0);
  w.class_people[0 * w.class_count + town] = 100;
  w.class_people[1 * w.class_count + town] = 300;
  const auto& layout = w.holder_layout;
  const Holder copper_town{static_cast<std::uint32_t>(layout.class_base + town)};
  const Holder area_town{static_cast<std::uint32_t>(layout.class_base + layout.classes + town)};
  const std::int64_t before = coin(copper_town);

  // Deep enough: nothing moves.
  auto kept = ex::changers_month(w, s, none, one, 40000);
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, (std::pair<std::int64_t, std::int64_t>{0, 0}));

  auto paid = ex::changers_month(w, s, none, one, 10000);
  ASSERT_TRUE(paid) << paid.error().message;
  EXPECT_EQ(*paid, (std::pair<std::int64_t, std::int64_t>{30000, 30000}));
  EXPECT_EQ(copper_reserve(one), 10000);
  EXPECT_EQ(coin_reserve(one), 10000);
  EXPECT_EQ(coin(area_town), 30000);
  EXPECT_EQ(coin(copper_town), before + 30000);
}

}  // namespace t_money_areas_pools
