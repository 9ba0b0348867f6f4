// The neutral accounts: places of the state's holders, the base, the years, the neutral
// mint and the draws that spend a surplus.
#include <gtest/gtest.h>

#include "holders.hpp"
#include "neutral.hpp"
#include "save/codec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::neutral {
namespace t_neutral_neutral {

using holders::HolderKind;
using ids::Area;
using ids::Holder;

TEST(Neutral, PlacesOfHolders) {
  holders::Holders h;
  const Holder treasury = h.push(HolderKind::Treasury, Area{0}, std::nullopt, 0);
  const Holder far_treasury = h.push(HolderKind::Treasury, Area{1}, std::nullopt, 0);
  const Holder inner = h.push(HolderKind::Inner, Area{0}, std::nullopt, 0);
  const Holder circuit_home = h.push(HolderKind::Office, Area{0}, std::nullopt, 4 * 5 + 2);
  const Holder circuit_far = h.push(HolderKind::Office, Area{1}, std::nullopt, 4 * 5 + 2);
  const Holder circuit_other = h.push(HolderKind::Office, Area{0}, std::nullopt, 4 * 3 + 3);
  const Holder central_office = h.push(HolderKind::Office, Area{0}, std::nullopt, 4 * 7 + 1);
  const Holder purse = h.push(HolderKind::Purse, Area{2}, circuit_home.v, 0);
  const Holder own_purse = h.push(HolderKind::Purse, Area{0}, std::nullopt, 0);
  const Holder market = h.push(HolderKind::Market, Area{0}, std::nullopt, 0);
  struct Case {
    Holder holder;
    std::optional<Placed> want;
  };
  const Case cases[] = {
      {treasury, Placed{Place{}, true}},
      {far_treasury, Placed{Place{}, false}},
      {inner, Placed{Place{}, false}},
      {circuit_home, Placed{Place{5}, true}},
      {circuit_far, Placed{Place{5}, false}},
      {circuit_other, Placed{Place{3}, false}},
      {central_office, Placed{Place{}, false}},
      {purse, Placed{Place{5}, false}},
      {own_purse, std::nullopt},
      {market, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holder.v);
    auto got = place_of(h, c.holder);
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (!got) continue;
    EXPECT_EQ(got->place, c.want->place);
    EXPECT_EQ(got->home, c.want->home);
  }
  const auto rows = state_rows(h);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows.back().holder, purse);
  EXPECT_EQ(rows.back().area, Area{2});
}

StateRow row(std::uint32_t holder, std::int64_t coin) {
  return StateRow{Place{}, Area{0}, coin, Holder{holder}, false};
}

TEST(Neutral, DrawsShareTheSurplusByGainAtMostTheGain) {
  // Holder 1 gained 30 (50 → 80), holder 2 10 (none noted), holder 3 lost.
  const std::vector<std::pair<std::uint32_t, std::int64_t>> base = {{1, 50}, {3, 20}};
  const std::vector<StateRow> rows = {row(3, 5), row(1, 80), row(2, 10)};
  const std::int64_t total = 95;
  struct Case {
    std::int64_t surplus;
    double least;
    std::vector<std::pair<std::uint32_t, std::int64_t>> want;  // holder, amount
  };
  const Case cases[] = {
      {100, 0, {{1, 30}, {2, 10}}},  // shares 75 and 25, each cut to its gain
      {20, 0, {{1, 15}, {2, 5}}},
      {3, 0, {{1, 2}}},  // ⌊10 * 3 / 40⌋ = 0 draws nothing
      {20, 21, {}},      // below the least surplus spent
      {0, 0, {}},
      {-10, -100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surplus);
    std::vector<std::pair<std::uint32_t, std::int64_t>> got;
    for (const Draw& d : draws(rows, base, total - c.surplus, c.least))
      got.emplace_back(d.holder.v, d.amount);
    EXPECT_EQ(got, c.want);
  }
  // No gain at all: nothing is drawn whatever the surplus.
  EXPECT_TRUE(draws({row(3, 20)}, base, 0, 0).empty());
  // Equal draws go lower holder first.
  auto tied = draws({row(9, 10), row(4, 10)}, {}, 0, 0);
  ASSERT_EQ(tied.size(), 2u);
  EXPECT_EQ(tied[0].holder, Holder{4});
}

struct Small {
  world::World world;
  state::State state;
  Holder treasury, market_far, market_home;

  Small() {
    world.extra_areas = 1;
    world.province_count = 1;
    world.market_count = 3;
    state.holders.push(HolderKind::Market, Area{0}, std::nullopt, 0);     // a province
    market_home = state.holders.push(HolderKind::Market, Area{0}, std::nullopt, 1);
    market_far = state.holders.push(HolderKind::Market, Area{1}, std::nullopt, 2);
    treasury = state.holders.push(HolderKind::Treasury, Area{0}, std::nullopt, 0);
    state.area_totals.resize(2);
  }
};

TEST(Neutral, MintGrowsWithMoneyOutsideAndCarriesAFall) {
  Small s;
  s.world.settings.neutral.mint = true;
  auto& n = s.state.neutral;
  s.state.holders.coin[s.market_home.v] = 500;
  s.state.holders.coin[0] = 9999;  // a province market: not counted
  mint_month(s.world, s.state);
  EXPECT_EQ(n.minted, (std::vector<std::int64_t>{0, 0})) << "the first month only notes";
  EXPECT_EQ(n.snapshot, (std::vector<std::int64_t>{0, 0, 500, 0}));
  // Month by month: (retired in area 0, paper in area 0, outside coin in area 0 and 1).
  struct Step {
    std::int64_t retired, paper, home, far;
    std::vector<std::int64_t> minted, pending;
  };
  const Step steps[] = {
      {100, 0, 600, 40, {200, 40}, {0, 0}},  // grew 100 + 100, and 40
      {100, 50, 400, 40, {0, 0}, {-250, 0}},  // paper 50 and 200 less outside
      {300, 50, 400, 70, {0, 30}, {-50, 0}},  // 200 more offsets the fall in part
      {300, 50, 500, 70, {50, 0}, {0, 0}},
  };
  for (const Step& st : steps) {
    s.state.area_totals[0].retired = st.retired;
    s.state.area_totals[0].paper = st.paper;
    s.state.holders.coin[s.market_home.v] = st.home;
    s.state.holders.coin[s.market_far.v] = st.far;
    mint_month(s.world, s.state);
    EXPECT_EQ(n.minted, st.minted);
    EXPECT_EQ(n.pending, st.pending);
  }
  ASSERT_EQ(n.year.rows.size(), 2u);
  EXPECT_EQ(n.year.rows[0][10], 250);
  EXPECT_EQ(n.year.rows[0][9], (250 + 500) - (0 + 500));  // last figures less the first
  EXPECT_EQ(n.year.rows[1][10], 70);
  // A snapshot of the first measures only (an older save) is completed, not dropped.
  n.snapshot = {250, 0};
  n.pending = {0, 0};
  mint_month(s.world, s.state);
  EXPECT_EQ(n.minted, (std::vector<std::int64_t>{0, 0}));
  // Off: nothing is touched.
  s.world.settings.neutral.mint = false;
  const Neutral before = n;
  s.state.holders.coin[s.market_home.v] = 99999;
  mint_month(s.world, s.state);
  EXPECT_EQ(n, before);
}

TEST(Neutral, MintMeasuresTheCoinOfThePlacesAbroadAndOfTheCountyMarkets) {
  // Market 0 a province, 1 abroad, 2 the market of the one county.
  world::World world;
  world.settings.neutral.mint = true;
  world.province_count = 1;
  world.market_count = 2;
  world.county_count = 1;
  world.counties.first_county = 2;
  state::State state;
  for (std::uint32_t m = 0; m < 3; ++m) state.holders.push(HolderKind::Market, Area{0}, {}, m);
  const Holder treasury = state.holders.push(HolderKind::Treasury, Area{0}, {}, 0);
  state.area_totals.resize(1);
  auto& coin = state.holders.coin;
  coin = {1000, 20, 300, 5000};
  mint_month(world, state);
  EXPECT_EQ(state.neutral.snapshot, (std::vector<std::int64_t>{0, 320}));
  coin[0] += 999;
  coin[treasury.v] += 999;
  coin[1] += 5;
  coin[2] += 50;
  mint_month(world, state);
  EXPECT_EQ(state.neutral.minted, (std::vector<std::int64_t>{55}));
}

TEST(Neutral, YearStartClosesYearsAndNotesTheBaseOnce) {
  Small s;
  auto& n = s.state.neutral;
  s.state.day = 360;
  year_start(s.world, s.state);
  EXPECT_EQ(n, Neutral{}) << "every switch off";
  s.world.settings.neutral.state = settings::NeutralState::General;
  s.state.holders.coin[s.treasury.v] = 700;
  year_start(s.world, s.state);
  EXPECT_EQ(n.noted, 1);
  EXPECT_EQ(n.noted_day, 360);
  EXPECT_EQ(n.base_rows, (std::vector<std::pair<std::uint32_t, std::int64_t>>{{s.treasury.v, 700}}));
  EXPECT_EQ(n.noted_totals, (std::vector<std::int64_t>{700, 0}));
  EXPECT_EQ(n.year.year, 1);
  EXPECT_TRUE(n.years.empty()) << "an empty year is not kept";
  n.year.rows = {Row{1}};
  s.state.day = 725;
  s.state.holders.coin[s.treasury.v] = 900;
  year_start(s.world, s.state);
  EXPECT_EQ(n.noted_totals[0], 700) << "noted once only";
  EXPECT_EQ(n.year.year, 2);
  EXPECT_TRUE(n.year.rows.empty());
  ASSERT_EQ(n.years.size(), 1u);
  EXPECT_EQ(n.years[0].year, 1);
  for (int y = 0; y < 70; ++y) {
    n.year.rows = {Row{y}};
    year_start(s.world, s.state);
  }
  ASSERT_EQ(n.years.size(), 60u);
  EXPECT_EQ(n.years.back().rows[0][0], 69);
  EXPECT_EQ(n.years.front().rows[0][0], 10);
}

TEST(Neutral, SavedAndLoaded) {
  Neutral n;
  n.base_rows = {{3, -5}, {9, 1LL << 40}};
  n.noted_totals = {7};
  n.pending = {-2, 4};
  n.minted = {0, 4};
  n.snapshot = {1, 2, 3, 4};
  n.year = Year{3, {Row{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
  n.years = {Year{2, {}}};
  n.noted = 1;
  n.noted_day = 1080;
  auto back = save::decode<Neutral>(save::encode(n));
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(*back, n);
}

}  // namespace t_neutral_neutral
}  // namespace sim::neutral
