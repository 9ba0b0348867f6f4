// The harvest plan over a few hand-made provinces: groups sharing a staple, the
// distribution by grain land or by traded output, and the rent rates.
#include <cmath>

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "era/built.hpp"
#include "era/population.hpp"
#include "json/read.hpp"
#include "world/harvest.hpp"
#include "world/tables.hpp"

namespace t_world_harvest {

using sim::ids::Good;
using namespace sim::world::build;

sim::era::ProvinceRow province(std::string_view id, std::string_view circuit, std::string_view staple,
                               double people, double area, std::string_view extra = "") {
  auto p = sim::json::from_value<sim::era::ProvinceRow>(boost::json::parse(fmt::format(
      R"({{"id": "{}", "name": "", "circuit": "{}", "lon": 0, "lat": 0, "households": 0,
          "people": {}, "areaKm2": {}, "staple": "{}", "products": []{}}})",
      id, circuit, people, area, staple, extra)));
  if (!p) ADD_FAILURE() << p.error().message;
  return p ? *p : sim::era::ProvinceRow{};
}

sim::world::ClassInfo cls(std::string id, std::vector<std::string> roles, double grain_per_head) {
  sim::world::ClassInfo c;
  c.id = std::move(id);
  c.role.names = std::move(roles);
  c.role.list = c.role.names.size() > 1;
  c.share = 0.5;
  c.grain_per_head = grain_per_head;
  return c;
}

struct Fixture {
  std::vector<sim::world::GoodInfo> goods;
  GoodIndex good_index;
  std::vector<Good> grains = {Good{1}, Good{3}, Good{0}};  // rice, wheat, millet
  std::vector<sim::world::ClassInfo> classes = {cls("farmers", {"producer"}, 2),
                                                cls("town", {"town", "soldier"}, 3)};
  std::vector<sim::era::ProvinceRow> provinces;
  std::vector<std::vector<double>> output;  // millet, rice, salt, wheat
  double a = 0.5;

  Fixture() {
    for (const char* id : {"millet", "rice", "salt", "wheat"}) {
      sim::world::GoodInfo g;
      g.id = id;
      good_index.emplace(g.id, Good{static_cast<std::uint16_t>(goods.size())});
      goods.push_back(std::move(g));
    }
  }

  sim::Result<std::optional<std::vector<Plan>>> run(std::string_view population_json) {
    auto population = sim::json::from_value<PopulationCfg>(boost::json::parse(population_json));
    if (!population) {
      ADD_FAILURE() << population.error().message;
      return sim::err_text("unreadable");
    }
    if (output.empty()) output.assign(provinces.size(), std::vector<double>(4, 0.0));
    double people = 0;
    for (const auto& p : provinces) people += p.people;
    return harvest_plan(*population, goods, good_index, people, a, grains, provinces, classes,
                        classes, output);
  }
  std::vector<Plan> plans(std::string_view population_json) {
    auto r = run(population_json);
    if (!r || !*r) {
      ADD_FAILURE() << (r ? "no plan" : r.error().message);
      return {};
    }
    return **r;
  }
};

void expect_near(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9 * (1 + std::fabs(want[i]))) << i;
}

std::string harvest(std::string_view fields) {
  return fmt::format(R"({{"grain": {{"harvest": {{"tenancy": {{"rate": 0.4, "default": 0.6}}, {}}}}}}})", fields);
}

TEST(HarvestPlan, NoneWithoutAHarvestRecord) {
  Fixture f;
  f.provinces = {province("p0", "a", "rice", 1000, 100)};
  for (const char* json : {"{}", R"({"grain": {}})", R"({"grain": {"oneCrop": {"provinces": []}}})"}) {
    auto r = f.run(json);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(*r, std::nullopt);
  }
}

TEST(HarvestPlan, GroupsShareTheTotalByPeopleAndLandThenLossesAndKeptGrainComeOff) {
  Fixture f;
  f.provinces = {province("p0", "a", "rice", 1000, 100), province("p1", "b", "rice", 1000, 100, R"(, "grainYield": 2)"),
                 province("p2", "a", "wheat", 1000, 400), province("p3", "a", "barley", 500, 100)};
  auto plans = f.plans(harvest(R"("total": 9000,
      "groups": [{"staple": "rice", "goods": {"rice": 3, "wheat": 1}},
                 {"staple": "wheat", "share": 0.05, "goods": {"wheat": 1}},
                 {"staple": "oats", "goods": {"millet": 2}}],
      "seed": {"rice": 0.1, "wheat": 0.05}, "feed": {"wheat": 0.05}, "storage": {"share": 0.1})"));
  ASSERT_EQ(plans.size(), 4u);
  // The rice provinces hold 2000 of 3500 people: 9000 × 4/7, one part to p0 and two to
  // p1 (twice the yield), three quarters of it rice.
  const double rice_group = 9000 * 2000.0 / 3500;
  const double p0 = rice_group / 3;
  const double p1 = 2 * rice_group / 3;
  expect_near(plans[0].gross, {p0 * 0.75, p0 * 0.25, 0});
  expect_near(plans[1].gross, {p1 * 0.75, p1 * 0.25, 0});
  expect_near(plans[0].seed, {p0 * 0.075, p0 * 0.0125, 0});
  expect_near(plans[0].feed, {0, p0 * 0.0125, 0});
  expect_near(plans[0].storage_loss, {p0 * 0.075, p0 * 0.025, 0});
  // 500 farmers keep one more measure each (town 3 − farmers 2), by share of the harvest.
  expect_near(plans[0].kept, {375, 125, 0});
  expect_near(plans[0].left, {p0 * 0.75 * 0.8 - 375, p0 * 0.25 * 0.8 - 125, 0});
  // The wheat group's 450 does not cover what its farmers keep: nothing is left.
  expect_near(plans[2].gross, {0, 450, 0});
  expect_near(plans[2].kept, {0, 500, 0});
  expect_near(plans[2].left, {0, 0, 0});
  // A province in no group keeps zero rows.
  expect_near(plans[3].gross, {0, 0, 0});
  expect_near(plans[3].kept, {0, 0, 0});
}

TEST(HarvestPlan, AGroupOfNoMembersWithoutAShareTakesNothing) {
  Fixture f;
  f.provinces = {province("p0", "a", "rice", 1000, 100), province("p1", "a", "wheat", 2000, 100)};
  auto plans = f.plans(harvest(R"("total": 3000, "groups": [{"staple": "rice", "goods": {"rice": 1}},
                                                            {"staple": "oats", "goods": {"wheat": 1}}])"));
  // A third of the people, a third of the total.
  expect_near(plans[0].gross, {1000, 0, 0});
  expect_near(plans[1].gross, {0, 0, 0});
}

TEST(HarvestPlan, SourcesByGrainLandOrByOutput) {
  Fixture f;
  f.provinces = {province("p0", "a", "rice", 1000, 100,
                          R"(, "registered": 500, "products": [{"good": "rice"}],
                             "grain": {"land": 2, "yields": {"rice": 3, "wheat": 2}, "reported": {"rice": 1, "wheat": 1}})"),
                 province("p1", "a", "rice", 1000, 100)};
  f.output = {{0, 700, 9, 0}, {0, 500, 9, 0}};
  const std::string fields = R"("seed": {"rice": 0.1}, "storage": {"share": 0.1}, "total": 5000)";
  auto land = f.plans(harvest(R"("distribute": "land", )" + fields));
  ASSERT_EQ(land.size(), 2u);
  // p0: land 500 × 2; what it grows (A) by its yields of the grains it lists, what it
  // reports (B) by its reported yields. p1 has no grain land: its output is both.
  const double t = (500 * 0.5 / 0.8 + 500 * 0.5 / 0.9) + 500 / 0.8;
  const double u = (1000 / 0.8 + 1000 / 0.9) + 500 / 0.8;
  const double ratio = (5000 - t) / u;
  expect_near(land[0].left, {3000 * ratio, 0, 0});
  expect_near(land[0].kept, {500, 0, 0});
  expect_near(land[0].gross, {(3000 * ratio + 500) / 0.8, 0, 0});
  expect_near(land[0].seed, {(3000 * ratio + 500) / 0.8 * 0.1, 0, 0});
  expect_near(land[0].storage_loss, {(3000 * ratio + 500) / 0.8 * 0.1, 0, 0});
  expect_near(land[1].left, {500 * ratio, 0, 0});
  expect_near(land[1].gross, {(500 * ratio + 500) / 0.8, 0, 0});

  // Traded: every province by its output.
  auto traded = f.plans(harvest(R"("distribute": "traded", )" + fields));
  const double traded_ratio = (5000 - 2 * 500 / 0.8) / (1200 / 0.8);
  expect_near(traded[0].left, {700 * traded_ratio, 0, 0});
  expect_near(traded[1].left, {500 * traded_ratio, 0, 0});

  // What the farmers keep exceeds the total: nothing is left anywhere.
  auto short_ = f.plans(harvest(R"("distribute": "traded", "total": 100)"));
  expect_near(short_[0].left, {0, 0, 0});
  expect_near(short_[0].gross, {500, 0, 0});
}

TEST(HarvestPlan, RentRatesByProvinceWinterCropAndPaddyWheat) {
  Fixture f;
  const char* rent = R"(, "rent": {"rate": 0.5})";
  f.provinces = {
      province("p0", "a", "rice", 1, 1),
      province("p1", "b", "rice", 1, 1, rent),
      province("p2", "b", "wheat", 1, 1, R"(, "tenancy": 0.8, "rent": {"rate": 0.5})"),
      province("p3", "b", "rice", 1, 1,
               R"(, "tenancy": 0.5, "grain": {"land": 1, "yields": {"wheat": 200}, "reported": {}, "paddyWheat": 50})"),
      province("p4", "b", "wheat", 1, 1, R"(, "rent": {"rate": 0.5}, "grain": {"land": 1, "yields": {}, "reported": {}, "systems": {"dry": 1}})"),
      province("p5", "b", "wheat", 1, 1, R"(, "rent": {"rate": 0.5}, "grain": {"land": 1, "yields": {}, "reported": {}, "systems": {"dry": 0}})"),
  };
  auto plans = f.plans(R"({"grain": {"harvest": {"total": 0,
      "tenancy": {"rate": 0.4, "default": 0.6, "circuits": {"a": 0.7}, "winterCrop": ["wheat", 0.3]}}}})");
  ASSERT_EQ(plans.size(), 6u);
  // Neither rent nor tenancy: no rates, the record's rate and the circuit's tenancy.
  EXPECT_EQ(plans[0].rent_rates, std::nullopt);
  EXPECT_EQ(plans[0].rent_rate, 0.4);
  EXPECT_EQ(plans[0].tenancy, 0.7);
  // Another staple than the winter crop: the province's rate throughout.
  EXPECT_EQ(plans[1].rent_rates, (std::vector<double>{0.5, 0.5, 0.5}));
  EXPECT_EQ(plans[1].tenancy, 0.6);
  // The winter crop's staple: its rate for the other grains (rice, millet).
  EXPECT_EQ(plans[2].rent_rates, (std::vector<double>{0.3, 0.5, 0.3}));
  EXPECT_EQ(plans[2].tenancy, 0.8);
  // A quarter of the wheat land is paddy under winter wheat.
  EXPECT_EQ(plans[3].rent_rates, (std::vector<double>{0.4, 0.25 * 0.3 + 0.75 * 0.4, 0.4}));
  // Dry farming keeps the province's rate; without it the winter-crop rule applies.
  EXPECT_EQ(plans[4].rent_rates, (std::vector<double>{0.5, 0.5, 0.5}));
  EXPECT_EQ(plans[5].rent_rates, (std::vector<double>{0.3, 0.5, 0.3}));

  // Without a winter crop every grain takes the province's rate.
  auto plain = f.plans(R"({"grain": {"harvest": {"total": 0, "tenancy": {"rate": 0.4, "default": 0.6}}}})");
  EXPECT_EQ(plain[2].rent_rates, (std::vector<double>{0.5, 0.5, 0.5}));
  EXPECT_EQ(plain[3].rent_rates, (std::vector<double>{0.4, 0.4, 0.4}));
}

TEST(HarvestPlan, RefusalsInTheOrderOfTheChecks) {
  struct Case {
    std::vector<sim::world::ClassInfo> classes;
    std::string population;
    const char* message;
  } cases[] = {
      {{cls("town", {"town"}, 3)}, harvest(R"("total": 1)"), "harvest: no producer class"},
      {{cls("x", {"official"}, 3)}, harvest(R"("total": 1)"), "harvest: no producer class"},
      {{cls("farmers", {"producer"}, 2)}, harvest(R"("total": 1)"), "harvest: no town class"},
      {{}, harvest(R"("total": 1, "groups": [{"staple": "rice", "goods": {"rice": "2"}}])"),
       "harvest group rice: not a number"},
      {{}, harvest(R"("total": 1, "groups": [{"staple": "rice", "goods": {"rice": 1, "salt": 1}}])"),
       "harvest: salt is not one of the era's grains"},
      // A group without members still names grains, in the engine's key order.
      {{}, harvest(R"("total": 1, "groups": [{"staple": "oats", "goods": {"zz": 1, "7": "x"}}])"),
       "harvest group oats: not a number"},
      {{}, harvest(R"("total": 1, "groups": [{"staple": "oats", "goods": {"zz": 1}}])"),
       "harvest: zz is not one of the era's grains"},
      {{}, harvest(R"("total": 1, "groups": [{"staple": "rice", "goods": {"rice": 1, "wheat": -1}}])"),
       "harvest group rice: its goods sum to 0"},
      {{}, harvest(R"("total": 1, "distribute": "land", "seed": {"wheat": 0.5}, "feed": {"wheat": 0.4},
                      "storage": {"share": 0.1})"),
       "harvest: the seed, feed and storage shares of wheat reach 1"},
  };
  for (const auto& c : cases) {
    Fixture f;
    if (!c.classes.empty()) f.classes = c.classes;
    f.provinces = {province("p0", "a", "rice", 1000, 100)};
    auto r = f.run(c.population);
    ASSERT_FALSE(r) << c.population;
    EXPECT_EQ(r.error().message, c.message) << c.population;
  }
  // A mix summing to 0 in a group without members places nothing and is no fault.
  Fixture f;
  f.provinces = {province("p0", "a", "rice", 1000, 100)};
  EXPECT_TRUE(f.run(harvest(R"("total": 1, "groups": [{"staple": "oats", "goods": {"rice": 0}}])")));
}

}  // namespace t_world_harvest