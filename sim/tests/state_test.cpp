#include "state.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "least_world.hpp"
#include "save/codec.hpp"
#include "state/open.hpp"

namespace sim::state {
namespace t_state {

constexpr std::uint64_t kSeed = 0x0123456789ABCDEFull;

world::Port port(std::uint16_t market) {
  world::Port p;
  p.market = ids::Mkt{market};
  return p;
}

TEST(NewState, HasTheOpeningFigures) {
  world::World w = testing::least_world();
  State s = State::make(w, kSeed);
  EXPECT_EQ(s.format, 65u);
  EXPECT_EQ(s.seed, kSeed);
  EXPECT_EQ(s.day, 0);
  EXPECT_EQ(s.hour, 2);
  EXPECT_EQ(s.next_id, 1u);
  EXPECT_EQ(s.opening_coin, 0);
  EXPECT_EQ(s.save_mode, SaveMode::Ordinary);
  EXPECT_TRUE(s.rolls.empty());
  EXPECT_FALSE(s.xingqing_due.has_value());
  EXPECT_EQ(s.salt_year, (std::pair<double, std::int64_t>{0.0, 0}));
  EXPECT_EQ(s.draw_seed(), kSeed);
  EXPECT_EQ(s.streams, rng::Streams::make(kSeed));
  EXPECT_EQ(s.holders.size(), w.holder_layout.total);
  EXPECT_EQ(s.holders.size(), 24u);
  ASSERT_EQ(s.area_totals.size(), 2u);
  EXPECT_EQ(s.area_totals[1], ledger::AreaTotals{});
  EXPECT_EQ(s.vault.monthly, 100.0);
  EXPECT_EQ(s.movement.flows.size(), 5u * 4u);
  EXPECT_EQ(s.money.fee, 0.02);
}

// Reference values from an independent script of the splitmix64 chain.
TEST(Rolls, ChainAsTheReferenceGives) {
  world::World w = testing::least_world();
  State s = State::make(w, kSeed);
  struct Case {
    std::uint64_t nonce, mix, draw;
  };
  const Case cases[] = {
      {0, 0x0397ab29740681d9ull, 0x134a22058de1b046ull},
      {42, 0xb75dccd59be9de00ull, 0x4aef6725d9c958feull},
      {0xFFFFFFFFFFFFFFFFull, 0xb5a91687f98689d0ull, 0xd0fa07dff34084ecull},
  };
  std::int32_t day = 0;
  for (const Case& c : cases) {
    s.day = day;
    auto r = s.roll_again(w, c.nonce);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(r->nonce, c.nonce);
    EXPECT_EQ(r->day, day);
    EXPECT_EQ(s.rolls.back(), (Roll{day, c.nonce, c.mix}));
    EXPECT_EQ(s.draw_seed(), c.draw);
    day += 17;
  }
  EXPECT_EQ(s.rolls.size(), 3u);
}

TEST(Rolls, OrderOfRollsMatters) {
  world::World w = testing::least_world();
  State a = State::make(w, kSeed), b = a, c = a;
  for (std::uint64_t n : {42ull, 0ull}) {
    ASSERT_TRUE(a.roll_again(w, n));
    ASSERT_TRUE(b.roll_again(w, n));
  }
  for (std::uint64_t n : {0ull, 42ull}) ASSERT_TRUE(c.roll_again(w, n));
  EXPECT_EQ(a.draw_seed(), b.draw_seed());
  EXPECT_EQ(a.rolls, b.rolls);
  EXPECT_EQ(a.rolls.back().mix, 0x81b573d7b39fb5ddull);
  EXPECT_EQ(a.draw_seed(), 0x8b590e26fec83afeull);
  EXPECT_NE(a.draw_seed(), c.draw_seed());
}

TEST(Rolls, EveryStandingStreamRestartsFromTheNewDrawSeed) {
  world::World w = testing::least_world();
  State s = State::make(w, kSeed);
  s.streams.open(kSeed, "bands:3");
  for (auto& g : s.streams.rngs) g.next();
  ASSERT_TRUE(s.roll_again(w, 7));
  ASSERT_EQ(s.streams.names.size(), 10u);
  for (std::size_t i = 0; i < s.streams.names.size(); ++i)
    EXPECT_EQ(s.streams.rngs[i], rng::seed_stream(s.draw_seed(), s.streams.names[i]))
        << s.streams.names[i];
}

TEST(Rolls, AOneSaveGameCannotRoll) {
  world::World w = testing::least_world();
  State s = State::make(w, kSeed);
  s.save_mode = SaveMode::OneSave;
  State before = s;
  auto r = s.roll_again(w, 1);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "A one-save game cannot roll again.");
  EXPECT_EQ(s, before);
  s.save_mode = SaveMode::Released;
  EXPECT_TRUE(s.roll_again(w, 1));
}

TEST(Opening, AmountsRoundHalfUp) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  const std::pair<double, std::int64_t> cases[] = {
      {2.5, 3},   {2.4, 2},         {2.0, 2},   {-2.5, -2},    {-2.6, -3},
      {0.49999999999999994, 0},     {-0.0, 0},  {std::nan(""), 0},
      {1e19, max}, {-1e19, min},    {inf, max}, {-inf, min},
  };
  for (auto [x, want] : cases) EXPECT_EQ(opening_wen(x), want) << x;
}

// Market rows 0 and 1 have classes, row 2 is a further market; class rows are 3 to 8 and
// the Vault is row 11.
struct VaultCoin : ::testing::Test {
  world::World w = testing::least_world();
  State s = State::make(w, kSeed);
  void SetUp() override {
    ASSERT_EQ(w.holder_layout.vault, 11u);
    ASSERT_EQ(w.holder_layout.class_base, 3u);
  }
};

TEST_F(VaultCoin, TakesTheRoundedShareOfTheMarketAndClassRows) {
  struct Case {
    double factor;
    std::int64_t from0, from1;
  };
  // The base is 2 + 6 + 0 = 8 wen; 8 × 0.3125 = 2.5 goes up to 3, 8 × 0.3 = 2.4 down to 2.
  const Case cases[] = {{0.3125, 1, 2}, {0.3, 1, 1}, {0.0, 0, 0}};
  for (const Case& c : cases) {
    State t = s;
    t.holders.coin[0] = 2;
    t.holders.coin[1] = 6;
    w.opening_coin_factor = c.factor;
    ASSERT_TRUE(take_vault_coin(w, t));
    EXPECT_EQ(t.holders.coin[0], 2 - c.from0) << c.factor;
    EXPECT_EQ(t.holders.coin[1], 6 - c.from1) << c.factor;
    EXPECT_EQ(t.holders.coin[11], c.from0 + c.from1) << c.factor;
  }
}

TEST_F(VaultCoin, CountsClassRowsAndFurtherMarketsInTheBaseButTakesOnlyFromClassMarkets) {
  s.holders.coin[0] = -10;  // counts as holding nothing
  s.holders.coin[1] = 100;
  s.holders.coin[2] = 50;
  for (std::size_t r = 3; r < 9; ++r) s.holders.coin[r] = 10;
  s.holders.coin[9] = 1000;  // the Treasury is no part of the base
  w.opening_coin_factor = 0.5;
  ASSERT_TRUE(take_vault_coin(w, s));
  // (−10 + 100 + 50 + 60) × 0.5 = 100, all of it from market 1.
  EXPECT_EQ(s.holders.coin[0], -10);
  EXPECT_EQ(s.holders.coin[1], 0);
  EXPECT_EQ(s.holders.coin[2], 50);
  EXPECT_EQ(s.holders.coin[11], 100);
}

TEST_F(VaultCoin, TheCoinFiguresReplaceTheBase) {
  s.holders.coin[0] = 500;
  s.holders.coin[1] = 500;
  w.opening_coin_factor = 0.5;
  world::CoinFigures row{true, {1000, 100, 50, 25, 12.5, 2.5}};
  w.coin_figures = std::vector{row};
  State t = s;
  ASSERT_TRUE(take_vault_coin(w, t));
  EXPECT_EQ(t.holders.coin[11], 405);  // (1000 − 190) × 0.5
  EXPECT_EQ(t.holders.coin[0] + t.holders.coin[1], 1000 - 405);

  for (auto figures : {std::vector<world::CoinFigures>{}, std::vector{world::CoinFigures{}}}) {
    w.coin_figures = figures;
    State u = s;
    ASSERT_TRUE(take_vault_coin(w, u));
    EXPECT_EQ(u, s) << "a table without a flagged first row takes nothing";
  }
}

TEST_F(VaultCoin, AWorldWhoseClassesOutgrowItsLayoutIsRefused) {
  w.market_count = 20;
  auto r = take_vault_coin(w, s);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message,
            "the world's market and class rows need 63 holder rows where the holder table has 24");
  auto o = open_mission(w, kSeed, {}, std::nullopt);
  ASSERT_FALSE(o);
  EXPECT_EQ(o.error().message, r.error().message);
}

TEST_F(VaultCoin, PortsTakeTheirRoundedFigureIntoTheirRow) {
  s.holders.coin[0] = 30;
  s.holders.coin[1] = 10;
  State before = s;
  ASSERT_TRUE(take_port_coin(w, s));
  EXPECT_EQ(s, before) << "no sea world";
  w.sea = world::SeaWorld{};
  w.port_coin = {{0, 0}, {7.5, 12}, {2.4, 13}};
  ASSERT_TRUE(take_port_coin(w, s));
  EXPECT_EQ(s, before) << "a sea world without ports";
  w.sea->ports = {port(1), port(2)};
  ASSERT_TRUE(take_port_coin(w, s));
  EXPECT_EQ(s.holders.coin[12], 8);
  EXPECT_EQ(s.holders.coin[13], 2);
  EXPECT_EQ(s.holders.coin[0] + s.holders.coin[1], 30);

  w.sea->ports.push_back(port(3));
  auto r = take_port_coin(w, s);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "the sea world has no opening coin for the port market 3");
  w.sea->ports = {port(0)};
  w.port_coin[0].holder = 24;
  r = take_port_coin(w, s);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message,
            "the opening coin would go to holder row 24 where the holder table has 24 rows");
}

TEST_F(VaultCoin, OpeningCoinIsTheTableAndEachAreaItsOwn) {
  s.holders.coin[0] = 5;
  s.holders.coin[2] = 7;   // market 2 is in area 1
  s.holders.coin[9] = -3;  // the Treasury, home area
  s.holders.coin[16] = 11;  // the Exchange's purse in area 1
  s.holders.coin[18] = 13;  // the area office's purse at home
  note_opening_coin(s);
  EXPECT_EQ(s.opening_coin, 33);
  EXPECT_EQ(s.area_totals[0], (ledger::AreaTotals{15, 0, 0, 0}));
  EXPECT_EQ(s.area_totals[1], (ledger::AreaTotals{18, 0, 0, 0}));
}

TEST(OpenMission, TwoOpeningsAreIdentical) {
  world::World w = testing::least_world();
  w.sea = world::SeaWorld{};
  w.sea->ports = {port(1)};
  w.port_coin = {{0, 0}, {3, 12}, {0, 0}};
  auto a = open_mission(w, kSeed, {}, std::nullopt);
  auto b = open_mission(w, kSeed, {}, std::nullopt);
  auto c = open_mission(w, kSeed, {}, missions::Mission{});
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(*a, *b);
  EXPECT_EQ(save::encode(*a), save::encode(*b));
  EXPECT_EQ(*a, *c);
  EXPECT_EQ(a->day, 0);
  EXPECT_EQ(a->hour, 2);
  EXPECT_EQ(a->opening_coin, 0);
  auto d = open_mission(w, kSeed + 1, {}, std::nullopt);
  ASSERT_TRUE(d);
  EXPECT_NE(d->streams, a->streams);
}

}  // namespace t_state
}  // namespace sim::state
