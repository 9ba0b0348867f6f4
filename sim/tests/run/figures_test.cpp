// The flow book's tables of food, farm families, household kinds and placed capital: what
// each booking adds where, and what it leaves alone.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "counties/world_rec.hpp"
#include "ids.hpp"
#include "ledger.hpp"
#include "run/accounts.hpp"
#include "world.hpp"
#include "world/seasons.hpp"

namespace t_run_figures {

using sim::ids::Good;
using sim::ids::Mkt;
using sim::run::accounts::Book;
using sim::run::accounts::HireBill;
using sim::run::accounts::HireRow;
using Row3 = std::array<double, 3>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Three provinces and a place abroad, then four counties: C0-C2 of P0, C3 of P1. Wheat,
// the staple everywhere, starts its seasons on days 5 and 100 at P0 (after a row that is
// no number) and on day 4 at P1; P2 has none, and wheat has no window of its own.
enum : std::uint32_t { P0, P1, P2, A, C0, C1, C2, C3, kMarkets };

sim::world::World make_world() {
  sim::world::World w;
  w.goods.resize(1);
  w.goods[0].grain = true;
  w.grains = {Good{0}};
  w.good_grain = {std::uint8_t{0}};
  w.province_count = 3;
  w.staple.assign(kMarkets, Good{0});
  w.season_starts = {0, 3, 4, 4};
  w.seasons = {{kNaN, kNaN, 1}, {5, 20, 0.5}, {100, 120, 0.5}, {4, 30, 1}};
  w.counties.first_county = C0;
  w.counties.starts = {0, 3, 4, 4};
  for (std::uint16_t p : {0, 0, 0, 1}) {
    sim::counties::County c;
    c.id = "c";
    c.prefecture = Mkt{p};
    w.counties.counties.push_back(c);
  }
  return w;
}

Book make_book() {
  Book b;
  b.booking = 1;
  b.market_names = {"P0", "P1", "P2", "A", "C0", "C1", "C2", "C3"};
  b.household_kinds = {"farmers", "townsfolk"};
  b.farm_parts.assign(kMarkets, std::nullopt);
  b.farm_parts[P0] = std::array<double, 2>{0.25, 0.75};
  b.market_grain_rows.assign(kMarkets, {});
  b.county_coin.assign(4, 0);
  return b;
}

TEST(FoodBook, GrainShortfallsAndFamineBuysByLabel) {
  Book b = make_book();
  b.grain_short(P0, "no grain in the market", 3);
  b.grain_short(P1, "no grain in the market", 1.5);
  b.grain_short(P0, "no coin", 2);
  b.famine_bought("famine:changping", 7);
  b.famine_bought("famine:court", 0.25);
  // Nothing that is not a positive number is booked.
  for (double none : {0.0, -4.0, kNaN}) {
    b.grain_short(P0, "no coin", none);
    b.famine_bought("famine:court", none);
  }
  const std::map<std::string, double, std::less<>> totals{{"famine:changping", 7},
                                                           {"famine:court", 0.25},
                                                           {"no coin", 2},
                                                           {"no grain in the market", 4.5}};
  EXPECT_EQ(b.grain_totals, totals);
  using ByLabel = std::map<std::string, double, std::less<>>;
  const std::map<std::string, ByLabel> by_market{
      {"P0", {{"no coin", 2}, {"no grain in the market", 3}}},
      {"P1", {{"no grain in the market", 1.5}}}};
  EXPECT_EQ(b.grain_short_by_market, by_market);
}

TEST(FoodBook, ShortfallsGoByDaysToTheNextSeason) {
  const sim::world::World w = make_world();
  struct Case {
    std::int32_t day;
    std::uint32_t market;
    std::size_t bucket;
  };
  const Case cases[] = {
      {355, P0, 0},   // ten days to day 5 of the next year
      {5, P1, 3},     // the season began yesterday: 359 days
      {4, P1, 0},     // the season begins today
      {70, P0, 1},    // exactly 30 days
      {75, P0, 1},    // 25 days
      {10, P0, 2},    // exactly 90 days
      {9, P0, 3},     // 91 days
      {1085, P0, 0},  // day 5 of a later year
      {-330, P0, 2},  // before the first year: day 30, 70 days to go
      {-1, P1, 0},    // day 359: five days
      {50, P2, 3},    // a province without seasons
      {50, A, 3},     // abroad
      {50, C0, 3},    // a county: only its staple's own window counts, and it has none
      {50, 99, 3},    // beyond the world's markets
  };
  for (const Case& c : cases) {
    Book b = make_book();
    b.grain_short_before_harvest(w, c.day, c.market, 2);
    std::array<double, 4> want{};
    want[c.bucket] = 2;
    EXPECT_EQ(b.harvest_shortfall, want) << "day " << c.day << " market " << c.market;
  }
  Book b = make_book();
  for (double none : {0.0, -1.0, kNaN}) b.grain_short_before_harvest(w, 355, P0, none);
  EXPECT_EQ(b.harvest_shortfall, (std::array<double, 4>{}));
}

TEST(FoodBook, AMarketsGrainRowsGoToItsCounties) {
  const sim::world::World w = make_world();
  Book b = make_book();
  const std::vector<Row3> five{{1, 2, 3}, {10, 0, 0}, {0, 20, 0}, {0, 0, 30}, {9, 9, 9}};
  b.market_grain(w, P0, five);
  b.market_grain(w, P0, std::vector<Row3>{{1, 1, 1}, {1, 1, 1}});
  b.market_grain(w, P1, std::vector<Row3>{{4, 4, 4}});                     // no county row
  b.market_grain(w, P2, std::vector<Row3>{{5, 0, 0}, {6, 0, 0}});          // no counties
  b.market_grain(w, A, std::vector<Row3>{{0, 7, 0}, {8, 8, 8}});           // not a province
  b.market_grain(w, C3, std::vector<Row3>{{0, 0, 1}});                     // a county itself
  b.market_grain(w, 99, std::vector<Row3>{{1, 1, 1}});                     // outside: nothing
  const std::vector<Row3> want{{2, 3, 4}, {4, 4, 4}, {5, 0, 0}, {0, 7, 0},
                               {11, 1, 1}, {0, 20, 0}, {0, 0, 30}, {0, 0, 1}};
  EXPECT_EQ(b.market_grain_rows, want);
}

TEST(FoodBook, PerHeadFiguresByKind) {
  Book b = make_book();
  b.per_head(P0, 1, {1, 2, 3, 4});
  b.per_head(P0, 1, {0, 0, 0, 0.5});
  b.per_head(P1, 0, {0, 0, 0, 0});  // four zeros: no entry
  b.per_head(P1, 2, {1, 1, 1, 1});  // no such kind
  const std::map<std::string, std::map<std::string, std::array<double, 4>>> want{
      {"P0", {{"townsfolk", {1, 2, 3, 4.5}}}}};
  EXPECT_EQ(b.per_head_table, want);
}

TEST(FoodBook, KindGridsTakeCellsInsideTheGridOnly) {
  Book b = make_book();
  b.kinds_add(P0, 0, 1, 7, 2.5);
  b.kinds_add(P0, 0, 1, 7, 1);
  b.kinds_add(P0, 0, 2, 22, -3);
  b.kinds_add(P1, 1, 0, 23, 5);   // column beyond the grid: entry made, no cell changed
  b.kinds_add(P1, 1, 3, 0, 5);    // row beyond the grid
  b.kinds_add(P2, 2, 0, 0, 5);    // no such kind: no entry
  b.kinds_day(P0, 0, {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}, {10, 20, 30});
  b.kinds_day(P2, 2, {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}, {1, 1, 1});

  ASSERT_EQ(b.kind_table.size(), 2u);
  ASSERT_EQ(b.kind_table.at("P1").size(), 1u);
  EXPECT_EQ(b.kind_table.at("P1").at("townsfolk"), sim::run::accounts::KindGrid{});
  sim::run::accounts::KindGrid want{};
  want[1][7] = 3.5;
  want[2][22] = -3;
  for (std::size_t r = 0; r < 3; ++r) {
    want[r][2] = 10.0 * static_cast<double>(r + 1);
    for (std::size_t c = 0; c < 3; ++c) want[r][3 + c] = static_cast<double>(3 * r + c + 1);
  }
  ASSERT_EQ(b.kind_table.at("P0").size(), 1u);
  EXPECT_EQ(b.kind_table.at("P0").at("farmers"), want);
}

TEST(FoodBook, FarmFamiliesByPart) {
  Book b = make_book();
  b.farm_grain(P0, {2'500'000, 1}, {1, 2}, {3, 4}, {5, 6});
  b.farm_grain(P0, {500'000, 0}, {0, 0}, {0, 0}, {0, 0});  // a direct sale
  b.farm_coin(P0, 1, sim::ledger::Kind::Tax, {25, 75});
  b.farm_due(P0, 100);
  b.farm_advance(P0, 1, 0, 8);
  b.farm_advance(P0, 0, 3, 0);
  b.farm_advance(P0, 0, 0, 0);    // neither figure above 0
  b.farm_advance(P0, 0, -1, -1);
  b.farm_advance(P0, 2, 9, 9);    // no third part
  b.farm_month(P0, {1, 2, 3, 4});
  b.farm_month(P1, {1, 2, 3, 4});  // no farm parts: nothing
  ASSERT_EQ(b.farm_years.size(), 1u);
  const auto& parts = b.farm_years.at("P0");
  // Slots 4 to 8 and 11 are no farm figures' (slot 8 counts in `dues`).
  const std::array<double, 14> part0{1, 3, 3, 5, 0, 0, 0, 0, 0, 3, 0, 0, 1, 3};
  const std::array<double, 14> part1{2, 4, 0.000001, 6, 0, 0, 0, 0, 0, 0, 8, 0, 2, 4};
  EXPECT_EQ(parts[0].slots, part0);
  EXPECT_EQ(parts[1].slots, part1);
  EXPECT_EQ(parts[0].dues, 100);
  EXPECT_EQ(parts[1].dues, 0);
  const std::string tax(sim::ledger::name(sim::ledger::Kind::Tax));
  EXPECT_EQ(parts[0].coin_paid, (std::map<std::string, std::int64_t>{{tax, 25}}));
  EXPECT_EQ(parts[1].coin_paid, (std::map<std::string, std::int64_t>{{tax, 75}}));
}

TEST(FoodBook, HireBillsAddRowByRowWhereBothHaveRows) {
  Book b = make_book();
  const HireRow r1{HireBill{1.5, 10}, HireBill{0, 1}, HireBill{2, 0}};
  const HireRow r2{HireBill{0.5, 5}, HireBill{1, 1}, HireBill{0, -3}};
  b.hire_bill(P0, std::vector<HireRow>{r1, r2});
  b.hire_bill(P0, std::vector<HireRow>{r2, r1, r1});  // the third row has no place
  b.hire_bill(P0, std::vector<HireRow>{});
  b.hire_bill(P1, std::vector<HireRow>{r1});  // no farm parts
  const HireRow sum{HireBill{2, 15}, HireBill{1, 2}, HireBill{2, -3}};
  const std::map<std::string, std::vector<HireRow>> want{{"P0", {sum, sum}}};
  EXPECT_EQ(b.hire_bills, want);

  // The first bill of a market sets how many rows it keeps.
  Book empty_first = make_book();
  empty_first.hire_bill(P0, std::vector<HireRow>{});
  empty_first.hire_bill(P0, std::vector<HireRow>{r1});
  EXPECT_EQ(empty_first.hire_bills.at("P0"), std::vector<HireRow>{});
}

TEST(FoodBook, CoinPaidAtCountyMarkets) {
  const sim::world::World w = make_world();
  Book b = make_book();
  b.county_paid(w, C1, 40);
  b.county_paid(w, C1, 2);
  b.county_paid(w, C3, 7);
  b.county_paid(w, C0, 0);
  b.county_paid(w, C0, -5);
  b.county_paid(w, P0, 9);   // a province: not a county
  b.county_paid(w, 99, 9);
  EXPECT_EQ(b.county_coin, (std::vector<std::int64_t>{0, 42, 0, 7}));
}

TEST(FoodBook, PlacedCapitalByPlacer) {
  struct Case {
    std::int64_t due, paid;
    double short_ratio;
  };
  const Case cases[] = {{1, 0, 1}, {0, 0, 0}, {200, 50, 0.75}, {2, 0, 1}, {0, 5, -5},
                        {100, 100, 0}, {100, 150, -0.5}};
  for (const Case& c : cases) {
    Book b = make_book();
    b.placed_term(3, c.due, c.paid, 0.1);
    const auto& y = b.placer_years.at(3);
    EXPECT_DOUBLE_EQ(y.short_ratios, c.short_ratio) << c.due << " " << c.paid;
    EXPECT_EQ(y.due, c.due);
    EXPECT_EQ(y.paid, c.paid);
  }
  Book b = make_book();
  b.placed_term(7, 200, 50, 0.1);
  b.placed_term(7, 100, 100, 0.2);
  b.placed_late(7, 30, 15, 10);  // five days late
  b.placed_late(7, 20, 8, 10);   // seen before its day: no days counted
  b.placed_loss(7, 12);
  b.placed_loss(7, 3);
  ASSERT_EQ(b.placer_years.size(), 1u);
  const auto& y = b.placer_years.at(7);
  EXPECT_DOUBLE_EQ(y.rates, 0.3);
  EXPECT_DOUBLE_EQ(y.short_ratios, 0.75);
  EXPECT_EQ(y.due, 300);
  EXPECT_EQ(y.paid, 150);
  EXPECT_EQ(y.late, 50);
  EXPECT_EQ(y.late_wen_days, 150);
  EXPECT_EQ(y.lost, 15);
}

TEST(FoodBook, NothingIsBookedWhileSwitchedOff) {
  const sim::world::World w = make_world();
  Book b = make_book();
  b.booking = 0;
  b.grain_short(P0, "no coin", 1);
  b.famine_bought("famine:court", 1);
  b.grain_short_before_harvest(w, 355, P0, 1);
  b.market_grain(w, P0, std::vector<Row3>{{1, 1, 1}, {1, 1, 1}});
  b.per_head(P0, 0, {1, 1, 1, 1});
  b.kinds_add(P0, 0, 0, 0, 1);
  b.kinds_day(P0, 0, {}, {1, 1, 1});
  b.farm_due(P0, 5);
  b.farm_advance(P0, 0, 1, 1);
  b.farm_month(P0, {1, 1, 1, 1});
  b.hire_bill(P0, std::vector<HireRow>{HireRow{}});
  b.county_paid(w, C0, 5);
  b.placed_term(1, 10, 5, 0.1);
  b.placed_late(1, 10, 5, 1);
  b.placed_loss(1, 10);
  const Book fresh = make_book();
  EXPECT_TRUE(b.grain_totals.empty());
  EXPECT_TRUE(b.grain_short_by_market.empty());
  EXPECT_EQ(b.harvest_shortfall, fresh.harvest_shortfall);
  EXPECT_EQ(b.market_grain_rows, fresh.market_grain_rows);
  EXPECT_TRUE(b.per_head_table.empty());
  EXPECT_TRUE(b.kind_table.empty());
  EXPECT_TRUE(b.farm_years.empty());
  EXPECT_TRUE(b.hire_bills.empty());
  EXPECT_EQ(b.county_coin, fresh.county_coin);
  EXPECT_TRUE(b.placer_years.empty());
}

}  // namespace t_run_figures
