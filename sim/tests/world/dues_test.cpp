// The sharing of the two-tax grain over provinces and grains, and the base world's
// step that turns it, the office land and the harvest rent into per-province figures.
#include <cmath>

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "era.hpp"
#include "era/population.hpp"
#include "json/read.hpp"
#include "settings.hpp"
#include "world/dues.hpp"
#include "world/tables.hpp"
#include "world/twotax_due.hpp"

namespace t_world_dues {

using sim::ids::Good;
using namespace sim::world::twotax_due;
using namespace sim::world::build;
using Rows = std::vector<std::vector<double>>;

TwoTaxCfg cfg(std::string_view json) {
  auto c = sim::json::from_value<TwoTaxCfg>(boost::json::parse(json));
  if (!c) ADD_FAILURE() << c.error().message;
  return c ? *c : TwoTaxCfg{};
}

void expect_rows(const Rows& got, const Rows& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i].size(), want[i].size()) << "row " << i;
    for (std::size_t j = 0; j < got[i].size(); ++j) EXPECT_DOUBLE_EQ(got[i][j], want[i][j]) << i << "," << j;
  }
}

void expect_list(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], want[i]) << i;
}

// Five provinces: two in circuit a, one each in b and c, one in d without amounts.
const std::vector<TwoTaxRow> kRows = {
    {"a", {60, 40}, "p0"}, {"a", {100, 0}, "p1"}, {"b", {0, 200}, "p2"},
    {"c", {50, 50}, "p3"}, {"d", {}, "p4"},
};

TEST(TwoTaxDue, WithoutCircuitWeightsEveryProvinceTakesItsShareOfTheRealm) {
  for (const char* json : {R"({"grain": {"summer": 40, "autumn": 80}})",
                           R"({"grain": [40, 80], "byCircuit": [{"circuits": ["a"], "summer": 1, "autumn": 0}]})"}) {
    TwoTaxDue d = two_tax_due(cfg(json), kRows, 0.5);
    expect_list(d.summer, {0.2, 0.2, 0.4, 0.2, 0});
    EXPECT_EQ(d.summer, d.autumn);
    // Each province's part, (0.2 × 40 + 0.2 × 80) × 0.5 = 12 for p0, is split by its amounts.
    expect_rows(d.due, {{7.2, 4.8}, {12, 0}, {0, 24}, {6, 6}, {}});
    expect_rows(d.levies, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {}});
  }
}

TEST(TwoTaxDue, CircuitWeightsShareEachSeasonWithinTheFirstGroupListingTheCircuit) {
  TwoTaxDue d = two_tax_due(cfg(R"({"grain": {"summer": 40, "autumn": 80}, "byCircuit": [
      {"circuits": ["a"], "summer": 3, "autumn": 1},
      {"circuits": ["b", "a"], "summer": 1, "autumn": 3},
      {"circuits": ["d"], "summer": 0, "autumn": 0}]})"),
                            kRows, 0.5);
  // a: half of its group each; b: its total over the second group's rows (b and a);
  // c in no group: its share of the realm; d's group has no amounts.
  expect_list(d.summer, {0.375, 0.375, 0.125, 0.2, 0});
  expect_list(d.autumn, {0.125, 0.125, 0.375, 0.2, 0});
  expect_rows(d.due, {{7.5, 5}, {12.5, 0}, {0, 17.5}, {6, 6}, {}});
}

TEST(TwoTaxDue, LeviesAreSharedOverTheCoveredProvincesThatAreNotExempt) {
  TwoTaxDue d = two_tax_due(cfg(R"({"grain": {"summer": 40, "autumn": 80}, "levies": [
      {"circuits": ["a", "b"], "exempt": ["p1"], "grain": 10},
      {"circuits": [], "grain": 5},
      {"circuits": ["d"], "grain": 7},
      {"circuits": ["c"], "exempt": [], "grain": 2}]})"),
                            kRows, 0.5);
  // 10 × 0.5 over p0 and p2 (300), then 2 × 0.5 over p3 alone.
  expect_rows(d.levies, {{1, 40.0 / 60}, {0, 0}, {0, 5 * 200.0 / 300}, {0.5, 0.5}, {}});
  expect_rows(d.due, {{8.2, 4.8 + 40.0 / 60}, {12, 0}, {0, 24 + 5 * 200.0 / 300}, {6.5, 6.5}, {}});

  // A province with zero amounts owes only its levy part, which is zero too.
  std::vector<TwoTaxRow> zero = {{"a", {0, 0}, "p0"}, {"a", {10, 0}, std::nullopt}};
  TwoTaxDue z = two_tax_due(cfg(R"({"grain": {"summer": 1, "autumn": 1},
                                    "levies": [{"circuits": ["a"], "exempt": ["p9"], "grain": 4}]})"),
                            zero, 1);
  expect_rows(z.due, {{0, 0}, {6, 0}});
  expect_rows(z.levies, {{0, 0}, {4, 0}});

  TwoTaxDue none = two_tax_due(cfg(R"({"grain": {"summer": 1, "autumn": 1}})"), {}, 1);
  EXPECT_TRUE(none.due.empty() && none.levies.empty() && none.summer.empty() && none.autumn.empty());
}

// ---- the base world's step ----------------------------------------------------------

sim::era::ProvinceRow province(std::string_view json) {
  auto p = sim::json::from_value<sim::era::ProvinceRow>(boost::json::parse(json));
  if (!p) ADD_FAILURE() << p.error().message;
  return p ? *p : sim::era::ProvinceRow{};
}

struct Step {
  sim::era::Era era;
  sim::settings::Settings settings = sim::settings::Settings::defaults();
  std::vector<Register> registers;
  double start_year = 1050;
  double registered_total = 2160;
  std::vector<sim::era::ProvinceRow> provinces = {
      province(R"({"id": "p0", "name": "", "circuit": "a", "lon": 0, "lat": 0, "households": 0,
                   "people": 1000, "registered": 800, "areaKm2": 1, "staple": "rice", "products": [],
                   "grain": {"land": 2, "yields": {}, "reported": {}}})"),
      province(R"({"id": "p1", "name": "", "circuit": "b", "lon": 0, "lat": 0, "households": 0,
                   "people": 3000, "areaKm2": 1, "staple": "rice", "products": []})"),
  };
  std::vector<Good> grains = {Good{0}, Good{1}};
  std::optional<std::vector<Plan>> plans;
  std::vector<sim::world::ClassInfo> classes;
  Rows output = {{600, 400, 7}, {0, 1000, 9}};

  Step() {
    classes.resize(2);
    classes[0].id = "farmers";
    classes[0].share = 0.9;
    classes[1].id = "officials";
    classes[1].share = 0.1;
  }
  void set_era(std::string_view json) { era.era = boost::json::parse(json).as_object(); }
  sim::Result<DuesAndRent> run() {
    return dues_and_rent(era, settings, registers, start_year, registered_total, provinces, grains,
                         plans, classes, sim::ids::Cls{1}, output);
  }
};

constexpr const char* kTax =
    R"({"twoTax": {"grain": {"summer": 100, "autumn": 200}, "levies": [{"circuits": ["a"], "grain": 50}]}})";

TEST(TwoTaxDues, WithoutAHarvestPlanTheTaxIsTakenFromTheOutputAndItsDueAdded) {
  Step s;
  s.set_era(kTax);
  s.registers = {{1000, 100}, {1050, 200}};
  auto r = s.run();
  ASSERT_TRUE(r) << r.error().message;
  // factor 2160 / (200 × 5.4) = 2; keep (2000 − (50 + 100 + 200) × 2) / 2000.
  EXPECT_DOUBLE_EQ(r->keep_share, 0.65);
  ASSERT_TRUE(r->dues);
  const auto& dues = *r->dues;
  expect_list(dues[0].due, {240, 160});
  ASSERT_TRUE(dues[0].levy);
  expect_list(*dues[0].levy, {60, 40});
  EXPECT_EQ(dues[1].levy, std::nullopt);
  expect_list(dues[1].due, {0, 300});
  EXPECT_DOUBLE_EQ(dues[0].summer, 0.5);
  EXPECT_DOUBLE_EQ(dues[1].autumn, 0.5);
  // Grain kept after the tax plus the due; other goods untouched.
  expect_rows(s.output, {{630, 420, 7}, {0, 950, 9}});
  // No plan: no rent and no office land.
  ASSERT_EQ(r->rent.size(), 2u);
  EXPECT_EQ(r->rent[0].rent_by_grain, (std::vector<double>{0, 0}));
  EXPECT_EQ(r->rent[0].rent_share, 0);

  // The factor from the first register when none is of the start year, 1 without any.
  s.output = {{600, 400, 7}, {0, 1000, 9}};
  s.start_year = 999;
  EXPECT_DOUBLE_EQ(s.run()->keep_share, (2000 - 350 * 4.0) / 2000);
  s.output = {{600, 400, 7}, {0, 1000, 9}};
  s.registers.clear();
  EXPECT_DOUBLE_EQ(s.run()->keep_share, (2000 - 350.0) / 2000);
}

TEST(TwoTaxDues, SwitchedOffOrAbsentTheOutputStays) {
  for (bool on : {false, true}) {
    Step s;
    s.settings.two_tax.on = on;
    s.set_era(on ? "{}" : kTax);
    auto r = s.run();
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(r->dues, std::nullopt);
    EXPECT_EQ(r->keep_share, 1);
    EXPECT_EQ(s.output, (Rows{{600, 400, 7}, {0, 1000, 9}}));
  }
}

Plan plan(std::vector<double> gross, std::vector<double> seed, std::vector<double> left,
          std::optional<std::vector<double>> rates) {
  Plan p;
  p.gross = std::move(gross);
  p.seed = std::move(seed);
  p.feed = p.storage_loss = p.kept = std::vector<double>(p.gross.size(), 0.0);
  p.left = std::move(left);
  p.rent_rates = std::move(rates);
  p.tenancy = 0.5;
  p.rent_rate = 0.4;
  return p;
}

TEST(HarvestRent, FromTheRentRatesOrFromTheBaseRateOverTheSpareHarvest) {
  Step s;
  s.set_era(R"({"twoTax": {"grain": {"summer": 27, "autumn": 27}}})");
  s.plans = {plan({100, 50}, {10, 5}, {80, 40}, std::vector<double>{0.5, 0.3}),
             plan({200, 0}, {20, 0}, {150, 0}, std::nullopt)};
  auto r = s.run();
  ASSERT_TRUE(r) << r.error().message;
  // The plan's grain left over is the grain output, and the tax leaves it so.
  EXPECT_EQ(s.output, (Rows{{80, 40, 7}, {150, 0, 9}}));
  EXPECT_EQ(r->keep_share, 1);
  expect_list((*r->dues)[0].due, {16, 8});
  expect_list((*r->dues)[1].due, {30, 0});

  // (gross − seed − due) × tenancy × rate; shares of what is left after the due.
  const ProvinceRent& a = r->rent[0];
  expect_list(a.rent_by_grain, {18.5, 5.55});
  ASSERT_TRUE(a.grain_rent_shares);
  expect_list(*a.grain_rent_shares, {18.5 / 64, 5.55 / 32});
  EXPECT_DOUBLE_EQ(a.rent_share, (18.5 + 5.55) / 96);
  // (gross × 0.4 − due) × tenancy, over the spare harvest 150 − 30.
  const ProvinceRent& b = r->rent[1];
  EXPECT_EQ(b.grain_rent_shares, std::nullopt);
  EXPECT_DOUBLE_EQ(b.rent_share, 25.0 / 120);
  expect_list(b.rent_by_grain, {25, 0});

  // Without the tax there is no due to take first.
  s.set_era("{}");
  auto untaxed = s.run();
  EXPECT_DOUBLE_EQ(untaxed->rent[1].rent_share, 40.0 / 150);
  expect_list(untaxed->rent[1].rent_by_grain, {40, 0});
}

TEST(HarvestRent, NoSpareHarvestNoRentAndOwingNothingTakesNothing) {
  Step s;
  s.set_era("{}");
  s.plans = {plan({1, 0}, {1, 0}, {1e-9, 0}, std::vector<double>{0.5, 0.5}),
             plan({1, 0}, {0, 0}, {1e-9, 0}, std::nullopt)};
  auto r = s.run();
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->rent[0].rent_share, 0);
  EXPECT_EQ(*r->rent[0].grain_rent_shares, (std::vector<double>{0, 0}));
  EXPECT_EQ(r->rent[1].rent_share, 0);
  EXPECT_EQ(r->rent[1].rent_by_grain, (std::vector<double>{0, 0}));

  // A due above the base rent: the share is clamped to 0 and nothing is taken.
  s.set_era(R"({"twoTax": {"grain": {"summer": 50, "autumn": 50}}})");
  s.plans = {plan({100, 0}, {0, 0}, {100, 0}, std::nullopt), plan({100, 0}, {0, 0}, {100, 0}, std::nullopt)};
  auto owed = s.run();
  ASSERT_TRUE(owed) << owed.error().message;
  EXPECT_EQ(owed->rent[0].rent_share, 0);
  EXPECT_EQ(owed->rent[0].rent_by_grain, (std::vector<double>{0, 0}));
}

TEST(OfficeLand, OfficialsShareTheirCircuitsLandLaterRowsOverwriting) {
  Step s;
  s.plans = {plan({1, 0}, {0, 0}, {1, 0}, std::nullopt), plan({1, 0}, {0, 0}, {1, 0}, std::nullopt)};
  s.set_era(R"({"rent": {"officeLand": {"byCircuit": [{"circuits": ["a", "b"], "qing": 2}]}}})");
  auto r = s.run();
  ASSERT_TRUE(r) << r.error().message;
  // 200 mu × 100 of 400 officials over p0's land 0.5 × 800 × 2; p1 has no grain land.
  EXPECT_DOUBLE_EQ(r->rent[0].office_share, 0.0625);
  EXPECT_EQ(r->rent[1].office_share, 0);

  s.set_era(R"({"rent": {"officeLand": {"byCircuit": [{"circuits": ["a", "b"], "qing": 2},
                                                       {"circuits": ["a"], "qing": 1000}]}}})");
  EXPECT_EQ(s.run()->rent[0].office_share, 1);

  // Without a harvest plan there is no office land.
  s.plans.reset();
  EXPECT_EQ(s.run()->rent[0].office_share, 0);
}

TEST(TwoTaxDuesAndRent, Refusals) {
  struct Case {
    const char* era;
    std::vector<Register> registers;
    const char* message;
  } cases[] = {
      {R"({"twoTax": {"grain": {"summer": 1}}})", {}, "the era's twoTax: missing field `autumn`"},
      {R"({"rent": {"officeLand": {"byCircuit": [{"circuits": ["a"]}]}}})", {},
       "the era's rent: missing field `qing`"},
      {kTax, {{1050, 0}}, "population registers: the registered people of 1050 are not above 0"},
      {R"({"rent": {"officeLand": {"byCircuit": [{"circuits": ["a"], "qing": 1},
                                                 {"circuits": ["c", "d\"e"], "qing": 1}]}}})", {},
       R"(rent.officeLand: no officials in the circuits ["c", "d\"e"])"},
  };
  for (const auto& c : cases) {
    Step s;
    s.plans = {plan({1, 0}, {0, 0}, {1, 0}, std::nullopt), plan({1, 0}, {0, 0}, {1, 0}, std::nullopt)};
    s.set_era(c.era);
    s.registers = c.registers;
    auto r = s.run();
    ASSERT_FALSE(r) << c.era;
    EXPECT_EQ(r.error().message, c.message) << c.era;
  }
  // Officials present but none in the row's circuits' provinces.
  Step s;
  s.plans = {plan({1, 0}, {0, 0}, {1, 0}, std::nullopt), plan({1, 0}, {0, 0}, {1, 0}, std::nullopt)};
  s.classes[1].share = 0;
  s.set_era(R"({"rent": {"officeLand": {"byCircuit": [{"circuits": ["a"], "qing": 1}]}}})");
  EXPECT_EQ(s.run().error().message, R"(rent.officeLand: no officials in the circuits ["a"])");
}

TEST(WorldTables, DuesAndHarvestRowsGoToTheirMarkets) {
  auto dues = sim::world::TwoTaxDues::zeroed(3, 2);
  set_due_row(dues, 1, 2, Due{{5, 6}, std::vector<double>{1, 0}, 0.25, 0.75});
  set_due_row(dues, 2, 2, Due{{7, 8}, std::nullopt, 0.5, 0.5});
  EXPECT_EQ(dues.due, (std::vector<double>{0, 0, 5, 6, 7, 8}));
  EXPECT_EQ(dues.levy, (std::vector<double>{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(dues.summer, (std::vector<double>{0, 0.25, 0.5}));
  EXPECT_EQ(dues.levy_set, (std::vector<bool>{false, true, false}));

  auto block = sim::world::HarvestBlock::zeroed(2, 2);
  ProvinceRent rent{0.1, 0.2, {3, 4}, std::nullopt};
  set_harvest_row(block, 1, 2, 1600, plan({100, 50}, {10, 5}, {80, 40}, std::vector<double>{0.5, 0.3}), rent);
  EXPECT_EQ(block.gross, (std::vector<double>{0, 0, 100, 50}));
  EXPECT_EQ(block.left, (std::vector<double>{0, 0, 80, 40}));
  EXPECT_EQ(block.rent_rates, (std::vector<double>{0, 0, 0.5, 0.3}));
  EXPECT_EQ(block.rent_rates_set, (std::vector<bool>{false, true}));
  EXPECT_EQ(block.grain_rent_shares, (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(block.rent_by_grain, (std::vector<double>{0, 0, 3, 4}));
  EXPECT_EQ(block.grain_land, (std::vector<double>{0, 1600}));
  EXPECT_EQ(block.office_share, (std::vector<double>{0, 0.1}));
  EXPECT_EQ(block.tenancy, (std::vector<double>{0, 0.5}));
}

}  // namespace t_world_dues