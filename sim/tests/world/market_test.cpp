// The province steps of the base world: class people, the output placed by province, and
// the garrisons with their pay grain and rations.
#include <gtest/gtest.h>

#include <cmath>

#include "era.hpp"
#include "era/population.hpp"
#include "world.hpp"
#include "world/build.hpp"

namespace sim::world::build {
namespace t_world_market {

ClassInfo klass(std::string id, std::string role, double share, double grain_per_head) {
  ClassInfo c;
  c.id = std::move(id);
  c.role.names = {std::move(role)};
  c.share = share;
  c.grain_per_head = grain_per_head;
  return c;
}

era::ProvinceRow row(std::string id, double people) {
  era::ProvinceRow p;
  p.id = std::move(id);
  p.people = people;
  return p;
}

TEST(ClassPeople, TheProvincesOwnSharesElseTheClassesShares) {
  std::vector<ClassInfo> classes = {klass("a", "producer", 0.8, 3), klass("b", "town", 0.2, 3)};
  era::ProvinceRow p = row("p", 1000);
  EXPECT_EQ(class_people(classes, p), (std::vector<double>{800, 200}));
  p.class_shares = std::map<std::string, double>{{"b", 0.5}, {"nobody", 0.9}};
  EXPECT_EQ(class_people(classes, p), (std::vector<double>{800, 500}));
  EXPECT_TRUE(class_people({}, p).empty());
}

// ---- output ------------------------------------------------------------------------------

struct OutputCase : ::testing::Test {
  std::vector<ClassInfo> classes = {klass("farmers", "producer", 0.9, 3),
                                    klass("townsfolk", "town", 0.1, 3)};
  Roles roles{0, 1, 0, 0, 0};
  std::vector<GoodInfo> goods;
  std::vector<ids::Good> grains;

  void good(std::string id, double norm_out, double price, std::uint8_t producer = 0) {
    GoodInfo g;
    g.id = std::move(id);
    g.norm_out = norm_out;
    g.base_price = price;
    g.producer = ids::Cls{producer};
    goods.push_back(std::move(g));
  }
  static era::ProvinceRow lists(era::ProvinceRow p, std::string good,
                                std::optional<double> weight = std::nullopt) {
    era::ProductRow r;
    r.good = std::move(good);
    r.weight = weight;
    p.products.push_back(std::move(r));
    return p;
  }
  Output place(const std::vector<era::ProvinceRow>& provinces, double people_total,
               double e = 0.85) {
    return output_by_province(goods, grains, provinces, classes, roles, people_total, e);
  }
};

TEST_F(OutputCase, WeightedProvincesTakeTheirShareAndTheRestFollowsTheirPeople) {
  good("cloth", 0.01, 36);
  era::ProvinceRow c = lists(row("c", 200000), "cloth");
  c.registered = 100000;
  std::vector<era::ProvinceRow> p = {lists(row("a", 1), "cloth", 0.3),
                                     lists(row("b", 1), "cloth", 0.2), c,
                                     lists(row("d", 300000), "cloth"), row("e", 500000)};
  Output out = place(p, 1'000'000);
  EXPECT_DOUBLE_EQ(out.province_output[0][0], 3000);
  EXPECT_DOUBLE_EQ(out.province_output[1][0], 2000);
  EXPECT_DOUBLE_EQ(out.province_output[2][0], 1250);
  EXPECT_DOUBLE_EQ(out.province_output[3][0], 3750);
  EXPECT_EQ(out.province_output[4][0], 0) << "a province that does not list the good";
  EXPECT_DOUBLE_EQ(out.output_value[0], 3000 / 360.0 * 36);
}

TEST_F(OutputCase, WeightsAboveOneLeaveNothingForTheRest) {
  good("cloth", 0.01, 1);
  std::vector<era::ProvinceRow> p = {lists(row("a", 1), "cloth", 0.7),
                                     lists(row("b", 1), "cloth", 0.6),
                                     lists(row("c", 5000), "cloth")};
  Output out = place(p, 1'000'000);
  EXPECT_DOUBLE_EQ(out.province_output[0][0], 7000);
  EXPECT_DOUBLE_EQ(out.province_output[1][0], 6000);
  EXPECT_EQ(out.province_output[2][0], 0);
}

TEST_F(OutputCase, TownGoodsFollowTheTownsPeople) {
  good("lacquer", 0.001, 1, 1);
  era::ProvinceRow a = lists(row("a", 1000), "lacquer"), b = lists(row("b", 1000), "lacquer");
  b.class_shares = std::map<std::string, double>{{"townsfolk", 0.3}};
  Output out = place({a, b}, 2000);
  // Town people 100 and 300: the realm's 2 units split 1 : 3.
  EXPECT_DOUBLE_EQ(out.province_output[0][0], 0.5);
  EXPECT_DOUBLE_EQ(out.province_output[1][0], 1.5);
}

TEST_F(OutputCase, GrainsGoByLandAndYieldsOrByPeopleAndArea) {
  good("rice", 2, 1);
  grains = {ids::Good{0}};
  era::ProvinceRow a = lists(row("a", 1000), "rice"), b = lists(row("b", 1000), "rice");
  a.grain = era::GrainLand{};
  a.grain->land = 2;
  a.grain->yields = {{"rice", 3}};
  b.grain = era::GrainLand{};
  b.grain->land = 2;
  b.grain->yields = {{"wheat", 3}};
  Output out = place({a, b}, 5000);
  EXPECT_DOUBLE_EQ(out.province_output[0][0], 10000);
  EXPECT_EQ(out.province_output[1][0], 0) << "no yield of the grain";

  // One province without a grain record takes the whole, whatever the exponent.
  era::ProvinceRow c = lists(row("c", 700), "rice");
  c.area_km2 = 90;
  c.grain_yield = 1.3;
  EXPECT_DOUBLE_EQ(place({c}, 5000, 0.6).province_output[0][0], 10000);

  // Weights that sum to nothing place nothing rather than dividing by zero.
  out = place({b}, 5000);
  EXPECT_EQ(out.province_output[0][0], 0);
  EXPECT_FALSE(std::isnan(out.output_value[0]));
}

// ---- garrisons ---------------------------------------------------------------------------

era::ProvinceRow garrisoned(era::Soldiers s) {
  era::ProvinceRow p = row("yan", 10000);
  p.soldiers = s;
  return p;
}

era::Soldiers soldiers(double jinjun, double xiangjun, std::optional<double> people = std::nullopt,
                       std::optional<double> rotated = std::nullopt,
                       std::optional<double> away = std::nullopt) {
  return era::Soldiers{jinjun, xiangjun, people, rotated, away};
}

Placement shaanxi_placement() {
  Placement p;
  p.family = 5;
  p.shaanxi = ShaanxiPlacement{};
  p.shaanxi->jiuliang.atBorder = 0.25;
  p.shaanxi->routes = {ShaanxiRoute{"west", {{"yan", 1.0}}}};
  return p;
}

std::string garrison_text(const std::optional<Placement>& placement, const era::ProvinceRow& p) {
  auto g = garrison_of(placement, p);
  if (!g) return g.error().message;
  if (!*g) return "none";
  return fmt::format("{} {} {}", (*g)->households, (*g)->away_households, (*g)->station_men);
}

TEST(Garrison, FromTheMenOrFromThePeople) {
  EXPECT_EQ(garrison_text(std::nullopt, row("p", 1)), "none");
  EXPECT_EQ(garrison_text(std::nullopt, garrisoned(soldiers(300, 50, std::nullopt, 20))),
            "300 0 20")
      << "without people no shaanxi placement is needed";
  Placement p = shaanxi_placement();
  // (2100 - 500) / 4 = 400 households; the station keeps 500 - 0.75 × 400 = 200 men.
  EXPECT_EQ(garrison_text(p, garrisoned(soldiers(500, 0, 2100, 10, 40))), "400 10 200");
  p.shaanxi->routeOwn = RouteOwn{"west"};
  EXPECT_EQ(garrison_text(p, garrisoned(soldiers(500, 0, 2100))), "400 0 100")
      << "on its own route every household is taken from the station";
  p.shaanxi->routeOwn = RouteOwn{"east"};
  EXPECT_EQ(garrison_text(p, garrisoned(soldiers(500, 0, 2100))), "400 0 200");
}

TEST(Garrison, Refusals) {
  Placement no_family = shaanxi_placement();
  no_family.family = 1;
  const std::tuple<std::optional<Placement>, era::Soldiers, std::string> cases[] = {
      {std::nullopt, soldiers(10, 0, std::nullopt, std::nullopt, 5),
       "placement: yan has households of men away and no family above one"},
      {no_family, soldiers(10, 0, 100),
       "placement: yan places its standing army's people and no family above one"},
      {Placement{}, soldiers(10, 0, 100),
       "placement: yan places its standing army's people and no shaanxi placement"},
      {shaanxi_placement(), soldiers(500, 0, 0),
       "placement: yan's standing army's men and people do not give its camps and station"},
      {shaanxi_placement(), soldiers(500, 0, 2100, 202),
       "placement: yan's standing army's men and people do not give its camps and station"},
  };
  for (const auto& [placement, s, message] : cases)
    EXPECT_EQ(garrison_text(placement, garrisoned(s)), message) << message;
  EXPECT_EQ(garrison_text(shaanxi_placement(), garrisoned(soldiers(500, 0, 2100, 201))),
            "400 0 200")
      << "one man more than the station is allowed";
}

struct Rations : ::testing::Test {
  std::vector<ClassInfo> classes = {klass("farmers", "producer", 0.95, 3.6),
                                    klass("soldiers", "soldier", 0.05, 5.4)};
  std::string rations(const std::optional<Placement>& placement, const era::ProvinceRow& p) {
    auto r = rations_of(classes, placement, p);
    if (!r) return r.error().message;
    if (!*r) return "none";
    return fmt::format("{} {}", (**r)[0], (**r)[1]);
  }
  std::string pay(const std::optional<Placement>& placement, const era::ProvinceRow& p) {
    auto r = pay_grain_of(classes, placement, p);
    if (!r) return r.error().message;
    return *r ? fmt::format("{}", **r) : "none";
  }
};

TEST_F(Rations, MenWithoutHouseholdsEatTheMansRation) {
  EXPECT_EQ(rations(std::nullopt, garrisoned(soldiers(300, 50))), "none");
  const std::string refused =
      "placement: yan has men without their households, and the era no manRation or soldiers' "
      "class";
  EXPECT_EQ(rations(std::nullopt, garrisoned(soldiers(300, 50, std::nullopt, 20))), refused);
  Placement p;
  p.manRation = 7.2;
  // 100 station men among 500 soldiers: (5.4 × 400 + 7.2 × 100) / 500.
  EXPECT_EQ(rations(p, garrisoned(soldiers(300, 50, std::nullopt, 100))), "3.6 5.76");
  // The local men count too when their dependants are none; more men than soldiers: all of them.
  p.xiangjunDependants = 0;
  EXPECT_EQ(rations(p, garrisoned(soldiers(300, 450, std::nullopt, 100))), "3.6 7.2");
  classes.pop_back();
  EXPECT_EQ(rations(p, garrisoned(soldiers(300, 50))), refused) << "no soldiers' class";
}

TEST_F(Rations, PayGrainPerHeadOfTheSoldiers) {
  Placement p;
  EXPECT_EQ(pay(p, garrisoned(soldiers(300, 50))), "none") << "no monthly ration";
  p.monthlyRation = MonthlyRation{2, 1};
  EXPECT_EQ(pay(p, row("p", 1000)), "0") << "no soldiers";
  EXPECT_EQ(pay(p, garrisoned(soldiers(300, 50, std::nullopt, 20))),
            "placement: a monthlyRation without the man's ration");
  p.manRation = 7;
  // (20 × 7 + 50 × 12 × 1 + 300 × 12 × 2) / 500.
  EXPECT_EQ(pay(p, garrisoned(soldiers(300, 50, std::nullopt, 20))), "15.88");
  classes[1].role = RoleField{{"soldier", "town"}, true};
  EXPECT_EQ(pay(p, garrisoned(soldiers(300, 50))), "none")
      << "only a class whose role is soldier alone";
}

}  // namespace t_world_market
}  // namespace sim::world::build
