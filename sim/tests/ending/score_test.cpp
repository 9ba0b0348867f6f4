// Scoring the houses and ending the game: the ending's rounding and logarithm, what is
// noted about a house while it stands, the three scores and the title, and the end of the
// game with its ranks and its reckoning messages.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ending.hpp"
#include "ending_rec.hpp"
#include "orders/values_rec.hpp"
#include "ending_fixture.hpp"

namespace t_ending_score {

using sim::ids::HouseIx;
using sim::testing::ending_fixture::Fixture;
constexpr HouseIx kPlayer{0};

TEST(EndingNumbers, RoundHalvesUpAndTruncateBothSaturate) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double x;
    std::int64_t rounded, truncated;
  };
  const Case cases[] = {
      {2.5, 3, 2},   {-2.5, -2, -2}, {-2.6, -3, -2}, {12.9, 13, 12}, {-12.9, -13, -12},
      {0.49999999999999994, 0, 0},   {std::nan(""), 0, 0},           {inf, kMax, kMax},
      {-inf, kMin, kMin},            {1e30, kMax, kMax},             {-1e30, kMin, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sim::ending::round_up_half(c.x), c.rounded) << c.x;
    EXPECT_EQ(sim::ending::truncate(c.x), c.truncated) << c.x;
  }
}

// Reference bits from the script engine: the classic log10 over the engine's own Math.log.
TEST(EndingNumbers, Log10MatchesTheEngineBitForBit) {
  struct Case {
    double x;
    std::uint64_t bits;
  };
  const Case cases[] = {
      {1.00000000000000000e+3, 0x4008000000000000ULL},
      {1.00050000000000000e+3, 0x40080071d1b9ba34ULL},
      {2.00000000000000000e+0, 0x3fd34413509f79ffULL},
      {3.00000000000000000e+0, 0x3fde8927964fd5fdULL},
      {5.00000000000000000e-1, 0xbfd34413509f79ffULL},
      {1.00000000000000002e-3, 0xc008000000000000ULL},
      {7.50000000000000000e+0, 0x3fec00807a887100ULL},
      {1.23456789000000004e+5, 0x40145db61a282512ULL},
      {1.00000000000000005e+300, 0x4072c00000000000ULL},
      {4.94065645841246544e-324, 0xc07434e6420f4374ULL},
      {1.00000000000000022e+0, 0x3c9bcb7b1526e50dULL},
      {9.99999999900000053e+5, 0x4017ffffffff40ffULL},
      {3.16227766016837923e+4, 0x4012000000000000ULL},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(sim::ending::log10(c.x)), c.bits) << c.x;
  EXPECT_TRUE(std::isnan(sim::ending::log10(-1)));
  EXPECT_EQ(sim::ending::log10(0), -std::numeric_limits<double>::infinity());
}

TEST(EndingNote, KeepsThePeakHeadsAndOfficialsWithoutRepeats) {
  Fixture f;
  auto& h = f.house();
  h.kin.clear();
  auto& head = f.add_kin(0, "Shen Kuo");
  head.born = -9000;
  h.head = head.id;
  f.add_kin(0, "Shen Gua").assignment = sim::orders::assignment::Office{};
  f.set_wealth(0, 5000);
  f.state.day = 10;
  sim::ending::note_house(f.world, f.state, kPlayer);
  f.set_wealth(0, 2000);  // a fall in wealth leaves the peak
  f.state.day = 40;
  sim::ending::note_house(f.world, f.state, kPlayer);

  const auto& r = f.state.ending.records.at(0);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->peak, 5000);
  EXPECT_EQ(r->peak_day, 10);
  ASSERT_EQ(r->heads.size(), 1u);
  EXPECT_EQ(r->heads[0], (sim::ending::Head{head.id, "Shen Kuo", 0, -9000, 10}));
  EXPECT_EQ(r->officials, std::vector<std::string>{"Shen Gua"});

  // A new head is appended; a head not among the kin adds nothing.
  auto& heir = f.add_kin(0, "Shen Yi");
  h.head = heir.id;
  f.set_wealth(0, 9000);
  f.state.day = 70;
  sim::ending::note_house(f.world, f.state, kPlayer);
  h.head = 12345;
  sim::ending::note_house(f.world, f.state, kPlayer);
  EXPECT_EQ(r->peak, 9000);
  EXPECT_EQ(r->peak_day, 70);
  ASSERT_EQ(r->heads.size(), 2u);
  EXPECT_EQ(r->heads[1].name, "Shen Yi");
  EXPECT_EQ(r->heads[1].since, 70);
}

TEST(EndingNote, AWealthThatIsNotANumberSetsNoPeak) {
  sim::world::World w = sim::testing::sample_world();
  w.goods.at(0).base_price = std::nan("");
  Fixture f(std::move(w));
  f.house().warehouses[f.house().seat] = std::vector<sim::ids::Qty>(f.world.goods.size(), 0);
  f.house().warehouses[f.house().seat][0] = sim::ids::kUnit;
  f.state.day = 5;
  sim::ending::note_house(f.world, f.state, kPlayer);
  const auto& r = f.state.ending.records.at(0);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->peak);
  EXPECT_EQ(r->peak_day, 5);
}

TEST(EndingScore, WealthStandingAndLineMakeTheTotalAndTheTitle) {
  Fixture f;
  auto& h = f.house();
  h.kin.clear();
  h.standing = 10.5;  // 31.5, halves up to 32
  f.add_kin(0, "a");                      // a man of the blood
  f.add_kin(0, "b", true, true);          // a daughter: no man
  f.add_kin(0, "c", false);               // married in: no man
  f.add_kin(0, "d", false).assignment = sim::orders::assignment::Office{};  // in office
  f.set_wealth(0, 1'000'000);
  const auto s = sim::ending::score_house(f.world, f.state, kPlayer, false);
  EXPECT_EQ(s.wealth, 1'000'000);
  EXPECT_EQ(s.wealth_score, 300);  // 100 × log10(1000) at price level 1
  EXPECT_EQ(s.standing_score, 32);
  EXPECT_EQ(s.line_score, 30);  // one man (20) and one in office (10)
  EXPECT_EQ(s.total, 362);
  EXPECT_EQ(s.title, "merchant");  // the highest title whose min is at most 362
  EXPECT_FALSE(s.lost);
  EXPECT_FALSE(s.ended);
  EXPECT_EQ(s.rank, 0u);

  struct Case {
    double wealth;
    std::int64_t score;
  };
  for (const Case c : {Case{1000, 0}, Case{999, 0}, Case{-5e6, 0}, Case{1e4, 100}, Case{1e5, 200}}) {
    f.set_wealth(0, c.wealth);
    EXPECT_EQ(sim::ending::score_house(f.world, f.state, kPlayer, false).wealth_score, c.score)
        << c.wealth;
  }
}

TEST(EndingScore, TheLineScoreIsTruncatedAndCapped) {
  struct Case {
    double man;
    std::int64_t line;
  };
  for (const Case c : {Case{12.9, 12}, Case{-12.9, -12}, Case{400, 300}, Case{std::nan(""), 0}}) {
    sim::world::World w = sim::testing::sample_world();
    w.settings.ending.score.line.man = c.man;
    Fixture f(std::move(w));
    f.house().kin.clear();
    f.add_kin(0, "a");
    EXPECT_EQ(sim::ending::score_house(f.world, f.state, kPlayer, false).line_score, c.line)
        << c.man;
  }
}

TEST(EndingScore, ANegativeTotalReachesNoTitle) {
  Fixture f;
  f.house().kin.clear();
  f.house().standing = -2;  // -6
  f.set_wealth(0, 0);
  const auto s = sim::ending::score_house(f.world, f.state, kPlayer, false);
  EXPECT_EQ(s.total, -6);
  EXPECT_EQ(s.title, "");
}

TEST(EndingGame, RanksTheStandingHousesTiesByIdInUtf16Order) {
  Fixture f;
  f.house().id = "a";
  f.house().kin.clear();
  f.house().convoys.clear();
  f.house().deposit = 0;
  const std::size_t b = f.add_house("B");
  const std::size_t poor = f.add_house("c");
  const std::size_t gone = f.add_house("d");
  f.set_wealth(0, 1'000'000);
  f.set_wealth(b, 1'000'000);
  f.set_wealth(poor, 50'000);
  f.house(b).standing = 90;  // standing is not part of the rank
  f.house(gone).ended = sim::house::Ended{3, "line"};
  f.state.day = 100;

  const auto result = sim::ending::end_game(f.world, f.state);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->day, 100);
  EXPECT_EQ(f.state.ending.ended_on, 100);
  ASSERT_EQ(result->houses.size(), 4u);
  std::vector<std::uint32_t> ranks;
  for (const auto& s : result->houses) ranks.push_back(s.rank);
  EXPECT_EQ(ranks, (std::vector<std::uint32_t>{2, 1, 3, 0}));
  // Standing houses are scored after the fall; a house that ended keeps its end day.
  EXPECT_TRUE(result->houses[0].lost);
  EXPECT_EQ(result->houses[3].ended, 3);
  EXPECT_FALSE(result->houses[3].lost);
  EXPECT_EQ(result->houses[0].total, 300 + result->houses[0].standing_score);
  EXPECT_EQ(f.messages(0).back(),
            fmt::format("the capital has fallen: the house is reckoned at {} (rank 2)",
                        result->houses[0].total));
  EXPECT_EQ(f.messages(b).back().substr(f.messages(b).back().size() - 8), "(rank 1)");
  EXPECT_TRUE(f.messages(gone).empty());
  EXPECT_TRUE(f.state.ending.records.at(0));  // noted as it ended

  // Ending again changes nothing.
  const auto before = f.state;
  f.state.day = 130;
  const auto again = sim::ending::end_game(f.world, f.state);
  EXPECT_EQ(again, result);
  f.state.day = 100;
  EXPECT_EQ(f.state, before);
}

TEST(EndingGame, AnEarlyScoreIsKeptWithRankZeroAndNoMessage) {
  Fixture f;
  const std::size_t rival = f.add_house("rival");
  f.state.day = 20;
  ASSERT_TRUE(sim::ending::house_end(f.world, f.state, HouseIx{1}, "bankrupt"));
  f.house(rival).ended = sim::house::Ended{20, "bankrupt"};
  const auto early = *f.state.ending.early.at(1);
  EXPECT_EQ(early.ended, 20);
  EXPECT_EQ(early.reason, "bankrupt");
  // A second end of the line keeps the first score.
  f.state.day = 25;
  ASSERT_TRUE(sim::ending::house_end(f.world, f.state, HouseIx{1}, "line"));
  EXPECT_EQ(f.state.ending.early.at(1), early);

  f.state.day = 60;
  const auto result = sim::ending::end_game(f.world, f.state);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->houses.at(1), early);
  EXPECT_EQ(result->houses.at(0).rank, 1u);
  EXPECT_TRUE(f.messages(rival).empty());
}

TEST(EndingGame, FreePlayNeverEnds) {
  Fixture f;
  f.state.ending.free_play = 1;
  EXPECT_FALSE(sim::ending::end_game(f.world, f.state));
  EXPECT_FALSE(f.state.ending.ended_on);
}

}  // namespace t_ending_score
