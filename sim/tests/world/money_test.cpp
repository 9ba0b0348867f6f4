// Money areas, consumer categories, price-curve exponents and the circuit order over
// a small market table: four provinces in three circuits and one place abroad.
#include <cmath>

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "era.hpp"
#include "settings/engine.hpp"
#include "world/money.hpp"
#include "world/tables.hpp"

namespace t_world_money {

using sim::ids::Area;
using sim::ids::Circuit;
using sim::ids::Good;
using sim::ids::Mkt;
using namespace sim::world::build;

struct Fixture {
  std::vector<sim::world::GoodInfo> goods;
  GoodIndex good_index;
  std::vector<Good> grains = {Good{1}, Good{0}};  // rice, millet
  std::vector<std::string> class_ids = {"farmers", "town", "officials"};
  MarketIndex market_index;
  std::vector<std::string> circuit_names = {"south", "North", "east"};
  std::vector<Circuit> circuit_of = {Circuit{0}, Circuit{1}, Circuit{0}, Circuit{2}};
  std::vector<bool> makes;
  sim::settings::engine::Elasticity elasticity{0.5, 0.25, 0.8, 2.0};

  Fixture() {
    struct G {
      const char* id;
      double norm_out, base_price;
      std::vector<sim::world::Input> inputs;
    } rows[] = {
        {"millet", 1, 2, {}},  {"rice", 3, 1, {}},  {"salt", 2, 4, {}},
        {"silk", 0.5, 100, {{Good{4}, 10}}},  // uses more tea than the realm makes
        {"tea", 2, 10, {}},    {"tools", 1, 50, {{Good{2}, 0.5}}}, {"zinc", 1, 1, {}},
    };
    for (const auto& r : rows) {
      sim::world::GoodInfo g;
      g.id = r.id;
      g.norm_out = r.norm_out;
      g.base_price = r.base_price;
      g.inputs = r.inputs;
      good_index.emplace(g.id, Good{static_cast<std::uint16_t>(goods.size())});
      goods.push_back(std::move(g));
    }
    for (std::uint16_t m = 0; m < 4; ++m) market_index.emplace("p" + std::to_string(m), Mkt{m});
    market_index.emplace("x", Mkt{4});
    makes.assign(5 * goods.size(), false);
    for (std::size_t m : {1u, 3u, 4u}) makes[m * goods.size() + 3] = true;  // silk
  }

  sim::Result<MoneyTables> run(std::string_view era_json) const {
    sim::era::Era era;
    era.era = boost::json::parse(era_json).as_object();
    MarketTable table{market_index, 5, 4, circuit_names, circuit_of, makes};
    return money_and_categories(era, elasticity, goods, good_index, grains, class_ids, table);
  }
};

constexpr const char* kCategories = R"("categories": [
    {"id": "grain", "customary": ["rice", "millet"], "tier": 1},
    {"id": "daily", "customary": ["salt", "tools"], "tier": 2,
     "byClass": {"farmers": 0.5, "town": "x", "nobody": 3}},
    {"id": "middle", "customary": ["tea", "salt"], "tier": 3},
    {"id": "fine", "customary": ["silk"], "tier": 4,
     "placed": [{"good": "silk", "provinces": ["p0"], "makers": true}]}])";

std::string era_json(std::string_view money) { return fmt::format("{{{}, {}}}", money, kCategories); }

TEST(MoneyAreas, WithoutAreasOneCoinAreaNamedByTheMoneyUnit) {
  auto t = Fixture().run(era_json(R"("money": {"unit": "wen"})"));
  ASSERT_TRUE(t) << t.error().message;
  EXPECT_EQ(t->area_ids, (std::vector<std::string>{"coin"}));
  EXPECT_EQ(t->area_names, (std::vector<sim::world::Txt>{{"wen", "wen"}}));
  EXPECT_EQ(t->area_of_market, std::vector<Area>(5, Area{0}));
  EXPECT_EQ(t->extra_areas, 0u);
}

TEST(MoneyAreas, CircuitsAndMarketsAreAssignedInOrderTheLaterWinning) {
  auto t = Fixture().run(era_json(R"("areas": [
      {"id": "copper", "name": ["铜", "copper"]},
      {"id": "iron", "name": {"zh": "铁", "en": "iron"}, "provinces": ["@south", "p1", "@nowhere"]},
      {"id": "paper", "name": ["交", "paper"], "provinces": ["p2", "x"]}])"));
  ASSERT_TRUE(t) << t.error().message;
  EXPECT_EQ(t->area_ids, (std::vector<std::string>{"copper", "iron", "paper"}));
  EXPECT_EQ(t->area_names[1], (sim::world::Txt{"铁", "iron"}));
  EXPECT_EQ(t->area_of_market, (std::vector<Area>{Area{1}, Area{1}, Area{2}, Area{0}, Area{2}}));
  EXPECT_EQ(t->extra_areas, 2u);
}

TEST(Categories, GoodsClassesPlacesAndValues) {
  auto t = Fixture().run(era_json(R"("money": {"unit": "wen"})"));
  ASSERT_TRUE(t) << t.error().message;
  const auto& c = t->categories;
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].goods, (std::vector<Good>{Good{1}, Good{0}}));
  EXPECT_EQ(c[0].by_class, std::nullopt);
  EXPECT_EQ(c[1].cfg.id, "daily");
  // A number under the class id; not a number or absent gives 0.
  EXPECT_EQ(c[1].by_class, (std::vector<double>{0.5, 0, 0}));
  ASSERT_EQ(c[3].placed.size(), 1u);
  EXPECT_EQ(c[3].placed[0].good, Good{3});
  // Listed p0, and the makers p1 and p3; the place abroad makes silk but is no province.
  EXPECT_EQ(c[3].placed[0].markets, (std::vector<bool>{true, true, false, true, false}));

  // Final use per head at base prices: tools take half a unit of salt each; silk takes
  // more tea than is made, which leaves none of it.
  EXPECT_EQ(t->category_table, (std::vector<double>{3 * 1 + 1 * 2, 1.5 * 4 + 1 * 50, 0 + 1.5 * 4, 0.5 * 100}));
  // Circuits by name in code-unit order: North, east, south.
  EXPECT_EQ(t->circuit_order, (std::vector<Circuit>{Circuit{1}, Circuit{2}, Circuit{0}}));
}

TEST(CurveExponents, GrainsThenTheTierOfTheFirstCategoryHoldingTheGood) {
  auto t = Fixture().run(era_json(R"("money": {"unit": "wen"})"));
  ASSERT_TRUE(t) << t.error().message;
  // millet, rice: grain; salt: first held by the tier-2 category; silk tier 4; tea tier 3;
  // tools tier 2; zinc in no category.
  EXPECT_EQ(t->curve_exponents, (std::vector<double>{2, 2, 4, 0.5, 1.25, 4, 1.25}));

  const Fixture f;
  std::vector<sim::world::Category> cats(6);
  const double tiers[] = {0, 2, 2.5, 3.999, 4, std::nan("")};
  for (std::uint16_t i = 0; i < 6; ++i) {
    cats[i].cfg.tier = tiers[i];
    cats[i].goods = {Good{i}};
  }
  cats[5].goods.push_back(Good{0});  // a later category does not count
  EXPECT_EQ(curve_exponents(cats, 7, {}, f.elasticity),
            (std::vector<double>{1.25, 4, 1.25, 1.25, 0.5, 1.25, 1.25}));
  // A grain takes the grain elasticity whatever its category.
  EXPECT_EQ(curve_exponents(cats, 2, std::vector<Good>{Good{1}}, f.elasticity),
            (std::vector<double>{1.25, 2}));
}

TEST(MoneyAndCategories, RefusalsInTheOrderOfTheChecks) {
  std::string many_areas = R"("areas": [)";
  for (int i = 0; i < 257; ++i) many_areas += fmt::format(R"({}{{"id": "a{}", "name": ["", ""]}})", i ? "," : "", i);
  many_areas += "]";
  const std::string grain = R"({"id": "grain", "customary": ["rice"], "tier": 1})";
  auto cats = [&](std::string_view rest) { return fmt::format(R"("money": {{"unit": "wen"}}, "categories": [{}])", rest); };
  struct Case {
    std::string era;
    const char* message;
  } cases[] = {
      {"{" + many_areas + "}", "more than 256 money areas"},
      {R"({"areas": []})", "the era's areas list no money area"},
      {era_json(R"("areas": [{"id": "a", "name": ["", ""]}, {"id": "iron", "name": ["", ""], "provinces": ["p0", "zz"]}])"),
       "money area iron: no market zz"},
      {R"({"areas": {"id": "a"}})", "the era's areas: invalid type: map, expected a sequence"},
      {era_json(R"("coin": {"unit": "wen"})"), "the era has no money"},
      {era_json(R"("money": {"units": "wen"})"), "the era's money: missing field `unit`"},
      // Money areas come before the categories.
      {R"({"money": {"unit": "wen"}, "areas": [], "categories": []})", "the era's areas list no money area"},
      {R"({"money": {"unit": "wen"}})", "the era has no categories"},
      {fmt::format("{{{}}}", cats(R"({"id": "grain", "customary": ["rice", "zz"], "tier": 1})")),
       "category grain: no good zz"},
      // Each category's goods are checked before the first category's id.
      {fmt::format("{{{}}}", cats(R"({"id": "staples", "tier": 1, "customary": []}, {"id": "b", "tier": 1, "customary": ["zz"]})")),
       "category b: no good zz"},
      {fmt::format("{{{}}}", cats(grain + R"(, {"id": "fine", "customary": ["silk"], "tier": 4, "placed": [{"good": "zz"}]})")),
       "category fine placed: no good zz"},
      {fmt::format("{{{}}}", cats(grain + R"(, {"id": "fine", "customary": ["silk"], "tier": 4, "placed": [{"good": "salt", "provinces": ["zz"]}]})")),
       "category fine: placed good salt is not among its goods"},
      {fmt::format("{{{}}}", cats(grain + R"(, {"id": "fine", "customary": ["silk"], "tier": 4, "placed": [{"good": "silk", "provinces": ["p1", "zz"]}]})")),
       "category fine placed silk: no market zz"},
      {fmt::format("{{{}}}", cats(R"({"id": "staples", "customary": ["rice"], "tier": 1})")),
       "the era's first consumer category must be grain"},
      {fmt::format("{{{}}}", cats("")), "the era's first consumer category must be grain"},
  };
  const Fixture f;
  for (const auto& c : cases) {
    auto r = f.run(c.era);
    ASSERT_FALSE(r) << c.era;
    EXPECT_EQ(r.error().message, c.message) << c.era;
  }

  // 256 areas is the limit.
  std::string areas = R"("areas": [)";
  for (int i = 0; i < 256; ++i) areas += fmt::format(R"({}{{"id": "a{}", "name": ["", ""], "provinces": ["x"]}})", i ? "," : "", i);
  auto t = f.run(era_json(areas + "]"));
  ASSERT_TRUE(t) << t.error().message;
  EXPECT_EQ(t->area_of_market[4], Area{255});
  EXPECT_EQ(t->extra_areas, 255u);
}

}  // namespace t_world_money