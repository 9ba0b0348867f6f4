// The world built from small inline eras: the market table, the holder-row counts, the
// classes and goods, the county markets, and the build's refusals.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cmath>

#include "json/write.hpp"
#include "test_era.hpp"
#include "world.hpp"

namespace sim::world {
namespace t_world_build {

using boost::json::array;
using boost::json::object;
using boost::json::parse;
using testing::TestEra;

object province(const std::string& id, const std::string& circuit, double people) {
  return parse(fmt::format(R"({{"id": "{}", "name": "{}", "circuit": "{}", "lon": 110, "lat": 30,
      "households": 100, "people": {}, "areaKm2": 50, "staple": "rice", "products": [{{"good": "rice"}}]}})",
                           id, id, circuit, people))
      .as_object();
}

object abroad(const std::string& id, const char* access = nullptr) {
  object o = parse(R"({"name": {"zh": "外", "en": "abroad"}, "marker": {"lon": 100, "lat": 10},
                       "startCash": 5000})")
                 .as_object();
  o["id"] = id;
  if (access) o["access"] = access;
  return o;
}

// A county row with each of the five classes at `part`.
object county(const std::string& id, double part) {
  object parts;
  for (const char* c : {"farmers", "townsfolk", "landlords", "officials", "soldiers"})
    parts[c] = part;
  object o;
  o["id"] = id;
  o["name"] = id + " county";
  o["parts"] = parts;
  return o;
}

object seat(double part) {
  object parts;
  for (const char* c : {"farmers", "townsfolk", "landlords", "officials", "soldiers"})
    parts[c] = part;
  object o;
  o["parts"] = parts;
  return o;
}

TEST(BaseWorld, TheSmallEraBuildsItsTables) {
  World w = TestEra::small().world();
  // Markets by id; goods by id; the grain's position.
  EXPECT_EQ(w.market_ids, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(w.market_names, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(w.market_index.at("b"), ids::Mkt{1});
  ASSERT_EQ(w.goods.size(), 2u);
  EXPECT_EQ(w.goods[0].id, "cloth");
  EXPECT_EQ(w.goods[1].id, "rice");
  EXPECT_EQ(w.grains, (std::vector<ids::Good>{ids::Good{1}}));
  EXPECT_EQ(w.good_grain, (std::vector<std::optional<std::uint8_t>>{std::nullopt, 0}));
  EXPECT_TRUE(w.goods[1].grain);
  EXPECT_EQ(w.goods[1].window, (std::array<double, 2>{240, 300}));
  EXPECT_EQ(w.goods[0].producer, ids::Cls{1});
  EXPECT_EQ(w.roles, (Roles{0, 1, 3, 2, 4}));
  EXPECT_EQ(w.start_year, 1080);
  EXPECT_EQ(w.circuit_names, (std::vector<std::string>{"east"}));
  EXPECT_EQ(w.circuit_of, (std::vector<ids::Circuit>{ids::Circuit{0}, ids::Circuit{0}}));
  EXPECT_EQ(w.market_kind, (std::vector<std::uint8_t>{2, 2}));
  EXPECT_EQ(w.staple, (std::vector<ids::Good>{ids::Good{1}, ids::Good{1}}));
  EXPECT_EQ(w.abroad_term, "abroad");
  EXPECT_EQ(w.people_total, 4000);
  EXPECT_EQ(w.listed_markets, 2u);
  EXPECT_FALSE(w.mint);
  EXPECT_TRUE(w.pay_grain.empty());
  EXPECT_EQ(w.ration_set, (std::vector<bool>{false, false}));
  // Per-class and per-good columns, market by market.
  ASSERT_EQ(w.class_people.size(), 10u);
  EXPECT_EQ(w.class_people[0], 3000 * 0.8);
  EXPECT_EQ(w.class_people[5], 1000 * 0.8);
  EXPECT_EQ(w.rations[4], 5.4);
  ASSERT_EQ(w.output.size(), 4u);
  EXPECT_EQ(w.output[0], 0) << "a lists no cloth";
  EXPECT_EQ(w.makes, (std::vector<bool>{false, true, true, true}));
  // No counties, no areas part, no offices plan.
  EXPECT_EQ(w.county_count, 0u);
  EXPECT_EQ(w.all_markets, 2u);
  EXPECT_EQ(w.fixed_rows, (std::array<std::uint32_t, 7>{12, 13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(w.area_rows_from, 19u);
  EXPECT_EQ(w.extra_areas, 0u);
  EXPECT_EQ(w.holder_rows, 19u);
  EXPECT_EQ(w.office_rows_from, 19u);
  EXPECT_EQ(w.holder_layout.total, 19u);
  EXPECT_EQ(w.holder_layout.vault, 14u);
  EXPECT_EQ(w.realm_route_count, 1u);
  EXPECT_EQ(w.routes.size(), 1u);
}

TEST(BaseWorld, HolderRowsOfEighteenProvincesTwoPlacesAbroadTenCountiesAndThreeAreas) {
  TestEra t = TestEra::small();
  array provinces;
  for (int i = 0; i < 18; ++i)
    provinces.push_back(province(fmt::format("p{:02}", i), i < 9 ? "north" : "south", 1000 + i));
  t.built["provinces"] = provinces;
  t.built["routes"] = parse(R"([{"a": "p00", "b": "p01", "mode": "road", "km": 10},
                                {"a": "p01", "b": "p02", "mode": "river", "km": 30}])");
  t.add_foreign("champa", abroad("champa"));
  t.add_foreign("xia", abroad("xia", "border"));
  array counties_a, counties_b;
  for (int i = 0; i < 6; ++i) counties_a.push_back(county(fmt::format("ca{}", i), 0.05));
  for (int i = 0; i < 4; ++i) counties_b.push_back(county(fmt::format("cb{}", i), 0.1));
  counties_a[0].as_object()["road"] = "cart";
  counties_a[0].as_object()["km"] = 20;
  object a{{"province", "p03"}, {"seat", seat(0.7)}, {"counties", counties_a}};
  object b{{"province", "p01"}, {"seat", seat(0.6)}, {"counties", counties_b}};
  t.built["counties"] = object{{"counties", object{{"provinces", array{a, b}}}}};
  t.era["areas"] = parse(R"([{"id": "home", "name": ["本", "home"], "provinces": ["@north"]},
                             {"id": "south", "name": ["南", "south"], "provinces": ["@south"]},
                             {"id": "west", "name": ["西", "west"], "provinces": ["champa"]}])");
  World w = t.world();
  EXPECT_EQ(w.province_count, 18u);
  EXPECT_EQ(w.market_count, 20u);
  EXPECT_EQ(w.listed_markets, 20u);
  EXPECT_EQ(w.county_count, 10u);
  EXPECT_EQ(w.class_count, 5u);
  EXPECT_EQ(w.all_markets, 30u);
  EXPECT_EQ(w.fixed_rows, (std::array<std::uint32_t, 7>{130, 131, 132, 133, 134, 135, 136}));
  EXPECT_EQ(w.area_rows_from, 137u);
  EXPECT_EQ(w.extra_areas, 2u);
  EXPECT_EQ(w.holder_rows, 153u);
  EXPECT_EQ(w.office_rows_from, 137u);
  EXPECT_EQ(w.office_count, 0u) << "no offices plan";
  EXPECT_EQ(w.holder_layout.total, 153u);
  EXPECT_EQ(w.holder_layout.class_base, 30u);
  EXPECT_EQ(w.holder_layout.treasury, 130u);

  // County markets follow the places abroad, in province order: p01's four, then p03's six.
  ASSERT_EQ(w.first_county(), 20u);
  EXPECT_EQ(w.counties.counties[0].id, "cb0");
  EXPECT_EQ(w.counties.counties[4].id, "ca0");
  EXPECT_EQ(w.place_id(ids::Mkt{20}), "cb0");
  EXPECT_EQ(w.place_id(ids::Mkt{19}), "xia");
  EXPECT_EQ(w.place_id(ids::Mkt{3}), "p03");
  EXPECT_EQ(w.market_names.size(), 30u);
  EXPECT_EQ(w.market_names[24], "ca0 county");
  EXPECT_EQ(w.market_ids.size(), 20u) << "county ids stay with the county world";
  ASSERT_EQ(w.area_of_market.size(), 30u);
  EXPECT_EQ(w.area_of_market[20], w.area_of_market[1]);
  EXPECT_EQ(w.area_of_market[24], w.area_of_market[3]);
  EXPECT_EQ(w.area_of_market[10], ids::Area{1});
  EXPECT_EQ(w.area_of_market[18], ids::Area{2});
  EXPECT_EQ(w.staple.size(), 30u);
  EXPECT_EQ(w.market_kind.size(), 30u);
  EXPECT_EQ(w.market_kind[18], 0);
  EXPECT_EQ(w.market_kind[19], 1);
  EXPECT_EQ(w.market_kind[25], 2);
  EXPECT_EQ(w.sea_ports.size(), 30u);
  EXPECT_EQ(w.output.size(), 20u * 2);
  EXPECT_EQ(w.class_people.size(), 20u * 5);
  // Places abroad: no people, the first grain as staple, the classes' own rations.
  EXPECT_EQ(w.staple[18], w.grains.front());
  EXPECT_EQ(w.people[19], 0);
  EXPECT_EQ(w.rations[18 * 5 + 4], 5.4);
  EXPECT_EQ(w.lon[18], 100);
  EXPECT_EQ(w.market_names[18], "外");
  // The era's routes come first; the one county road follows them.
  EXPECT_EQ(w.realm_route_count, 2u);
  ASSERT_EQ(w.routes.size(), 3u);
  EXPECT_EQ(w.routes[2].a, ids::Mkt{3});
  EXPECT_EQ(w.routes[2].b, ids::Mkt{24});
  EXPECT_EQ(w.counties.roads_from, 2u);
  EXPECT_EQ(w.counties.roads_to, 3u);
  EXPECT_EQ(w.counties.road_edges[4], 2u);
  ASSERT_EQ(w.paths.county_links.size(), 10u);
  EXPECT_TRUE(w.paths.county_links[4].linked);
  EXPECT_FALSE(w.paths.county_links[0].linked);
  EXPECT_EQ(w.paths.county_links[4].market, 3u);
}

TEST(BaseWorld, ClassPeopleKeepTheErasSharesAndTheClassesTakeTheRealmsShares) {
  TestEra t = TestEra::small();
  t.province(1)["classShares"] = parse(R"({"farmers": 0.5, "nobody": 9})");
  t.province(1)["registered"] = 2000;
  World w = t.world();
  // Market 0 is "a": 3000 people, farmers at 0.5.
  EXPECT_EQ(w.class_people[0], 1500);
  EXPECT_EQ(w.class_people[1], 300);
  EXPECT_EQ(w.class_people[5], 800);
  EXPECT_EQ(w.people_total, 4000);
  EXPECT_EQ(w.registered_total, 3000);
  EXPECT_EQ(w.counted_people, (std::vector<double>{2000, 1000}));
  EXPECT_DOUBLE_EQ(w.classes[0].share, 2300.0 / 4000);
  EXPECT_DOUBLE_EQ(w.classes[1].share, 400.0 / 4000);
}

TEST(BaseWorld, ProvincesGoInUtf16OrderAndEveryRowTakesTheFirstGrain) {
  TestEra t = TestEra::small();
  t.province(0)["id"] = "a";
  t.province(1)["id"] = "B";
  t.built["routes"] = parse(R"([{"a": "a", "b": "B", "mode": "road", "km": 50}])");
  t.era["grains"] =
      parse(R"([{"good": "rice", "harvest": [240, 300]}, {"good": "cloth", "harvest": [1, 2]},
                              {"good": "rice", "harvest": [100, 120]}])");
  t.add_foreign("champa", abroad("champa"));
  World w = t.world();
  ASSERT_EQ(w.market_ids, (std::vector<std::string>{"B", "a", "champa"}));
  EXPECT_EQ(w.grains, (std::vector<ids::Good>{ids::Good{1}, ids::Good{0}, ids::Good{1}}));
  EXPECT_EQ(w.good_grain, (std::vector<std::optional<std::uint8_t>>{1, 0}));
  EXPECT_EQ(w.goods[1].window, (std::array<double, 2>{100, 120})) << "the last grain row naming it";
  EXPECT_EQ(w.staple[2], ids::Good{1});
}

TEST(BaseWorld, RolesGoToTheEarliestClassThatHoldsThem) {
  TestEra t = TestEra::small();
  t.classes()[1].as_object()["role"] = array{"town", "soldier"};
  t.classes()[4].as_object()["role"] = "producer";
  World w = t.world();
  EXPECT_EQ(w.roles, (Roles{0, 1, 3, 2, 1}));
  t.classes()[1].as_object()["role"] = "town";
  w = t.world();
  EXPECT_EQ(w.roles.soldier, w.roles.official) << "no soldiers: the officials stand in";
  EXPECT_EQ(w.classes[4].role, (RoleField{{"producer"}, false}));
}

TEST(BaseWorld, GoodsGoInUtf16Order) {
  TestEra t = TestEra::small();
  for (const char* id : {"salt", "Rice", "silk"}) {
    object g = t.goods()[1].as_object();
    g["id"] = id;
    t.goods().push_back(g);
  }
  World w = t.world();
  std::vector<std::string> ids;
  for (const GoodInfo& g : w.goods) ids.push_back(g.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"Rice", "cloth", "rice", "salt", "silk"}));
  EXPECT_EQ(w.good_index.at("rice"), ids::Good{2});
}

TEST(BaseWorld, WorkshopsAndInputs) {
  TestEra t = TestEra::small();
  t.goods()[1].as_object()["inputs"] =
      parse(R"([{"good": "rice", "perUnit": 2}, {"good": "cloth", "perUnit": 0.5}])");
  t.built["workshops"] = parse(R"([
      {"id": "loom", "inputs": [{"good": "rice", "perUnit": 1}], "output": "cloth", "throughput": 1, "workers": 2},
      {"id": "mill", "inputs": [], "output": "rice", "throughput": 1, "workers": 2},
      {"id": "loom", "inputs": [], "output": "rice", "throughput": 3, "workers": 4}])");
  World w = t.world();
  EXPECT_EQ(w.goods[0].inputs, (std::vector<Input>{{ids::Good{1}, 2}, {ids::Good{0}, 0.5}}));
  ASSERT_EQ(w.workshops.size(), 2u);
  EXPECT_EQ(w.workshop_index.at("loom"), 0u);
  EXPECT_EQ(w.workshops[0].row.throughput, 3) << "a repeated id replaces the first in its place";
  EXPECT_EQ(w.workshops[0].output, ids::Good{1});
  EXPECT_EQ(w.workshop_index.at("mill"), 1u);
}

TEST(BaseWorld, TheCalendarsStartYearIsCutTowardZero) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {R"({"startYear": 960, "x": 1})", 960},
      {"[960]", 960},
      {R"({"startYear": 960.7})", 960},
      {R"({"startYear": -0.5})", 0},
      {R"({"startYear": -1e300})", std::numeric_limits<std::int64_t>::min()}};
  for (auto [calendar, year] : cases) {
    TestEra t = TestEra::small();
    t.era["calendar"] = parse(calendar);
    EXPECT_EQ(t.world().start_year, year) << calendar;
  }
}

TEST(BaseWorld, ACourtWithAMintFigureGivesAMintPlan) {
  TestEra t = TestEra::small();
  t.era["court"] = parse(
      R"({"mint": {"perYear": 200}, "mints": [{"at": "b", "quota": 3}, {"at": "a", "quota": 1}],
                             "casting": {"metal": 0.5, "cost": 0.8, "materials": {"copper": 0.45}}})");
  World w = t.world();
  ASSERT_TRUE(w.mint);
  EXPECT_EQ(w.mint->markets, (std::vector<ids::Mkt>{ids::Mkt{1}, ids::Mkt{0}}));
  EXPECT_EQ(w.mint->total, 200000);
  EXPECT_EQ(w.mint->shares, (std::vector<double>{0.75, 0.25}));
}

TEST(BaseWorld, NeutralPeopleSettingsAreRewrittenBeforeTheBuildAndKept) {
  settings::Settings s = settings::Settings::defaults();
  s.neutral.people = true;
  s.population.start_bands = {0.3, 0.5, 0.2};
  s.population.deaths = {0.02, 0.01, 0.1};
  auto w = World::build_with(TestEra::small().read(), s);
  ASSERT_TRUE(w) << w.error().message;
  EXPECT_DOUBLE_EQ(w->settings.population.births_per_adult, 0.062);
  EXPECT_DOUBLE_EQ(w->settings.population.age_up[0], 0.025 / 0.3);
  EXPECT_DOUBLE_EQ(w->settings.population.age_up[1], 0.04);
  EXPECT_EQ(w->settings.population.deaths, s.population.deaths);

  s.neutral.people = false;
  w = World::build_with(TestEra::small().read(), s);
  ASSERT_TRUE(w);
  EXPECT_EQ(json::to_text(w->settings.to_json()), json::to_text(s.to_json()));
}

TEST(BaseWorld, AMountainRoadAddedAfterTheBuildJoinsThePathTables) {
  TestEra t = TestEra::small();
  t.provinces().push_back(province("c", "west", 500));
  World w = t.world();
  const ids::Mkt a = w.market_index.at("a"), c = w.market_index.at("c");
  const std::uint8_t pack = kPack;
  EXPECT_TRUE(std::isinf(w.paths.days(pack, a.i(), c.i(), true)));
  auto road = w.append_mountain_road(a, c, 40);
  ASSERT_TRUE(road) << road.error().message;
  EXPECT_EQ(*road, ids::Edge{1});
  ASSERT_EQ(w.routes.size(), 2u);
  EXPECT_TRUE(w.routes[1].mountain);
  EXPECT_EQ(w.route_link_starts.back(), 4u);
  EXPECT_FALSE(std::isinf(w.paths.days(pack, a.i(), c.i(), true)));
}

// ---- refusals ----------------------------------------------------------------------------

struct Mutation {
  const char* what;
  std::function<void(TestEra&)> change;
  std::string message;
};

void set_era(TestEra& t, const char* key, const char* json) { t.era[key] = parse(json); }

TEST(BaseWorld, RefusesEachFaultWithItsMessage) {
  const Mutation cases[] = {
      {"no classes", [](TestEra& t) { t.era.erase("classes"); }, "the era has no classes"},
      {"a role that is a number", [](TestEra& t) { t.classes()[2].as_object()["role"] = 5; },
       "the era's classes: data did not match any variant of untagged enum RoleField"},
      {"no grain per head", [](TestEra& t) { t.classes()[0].as_object().erase("grainPerHead"); },
       "the era's classes: missing field `grainPerHead`"},
      {"no classes at all: officials first", [](TestEra& t) { set_era(t, "classes", "[]"); },
       "the era has no class with the role official"},
      {"no town class", [](TestEra& t) { t.classes()[1].as_object()["role"] = "soldier"; },
       "the era has no class with the role town"},
      {"no rentier class", [](TestEra& t) { t.classes()[2].as_object()["role"] = array{"town"}; },
       "the era has no class with the role rentier"},
      {"too many classes",
       [](TestEra& t) {
         for (int i = 0; i < 252; ++i) {
           object c = t.classes()[0].as_object();
           c["id"] = fmt::format("extra{}", i);
           t.classes().push_back(c);
         }
       },
       "more than 256 classes"},
      {"no calendar", [](TestEra& t) { t.era.erase("calendar"); }, "the era has no calendar"},
      {"an empty calendar", [](TestEra& t) { set_era(t, "calendar", "[]"); },
       "the era's calendar: invalid length 0, expected struct Calendar with 1 element"},
      {"no start year", [](TestEra& t) { set_era(t, "calendar", "{}"); },
       "the era's calendar: missing field `startYear`"},
      {"no grains part", [](TestEra& t) { t.era.erase("grains"); }, "the era has no grains"},
      {"a good made by no class",
       [](TestEra& t) { t.goods()[1].as_object()["producer"] = "producer"; },
       "good cloth: no class producer"},
      {"producers before inputs",
       [](TestEra& t) {
         t.goods()[1].as_object()["inputs"] = parse(R"([{"good": "silk", "perUnit": 1}])");
         t.goods()[0].as_object()["producer"] = "nobody";
       },
       "good rice: no class nobody"},
      {"an input that is no good",
       [](TestEra& t) {
         t.goods()[1].as_object()["inputs"] = parse(R"([{"good": "silk", "perUnit": 1}])");
       },
       "good cloth: no good silk"},
      {"goods before workshops",
       [](TestEra& t) {
         t.built["workshops"] = parse(
             R"([{"id": "loom", "inputs": [], "output": "silk", "throughput": 1, "workers": 1}])");
         t.goods()[0].as_object()["inputs"] = parse(R"([{"good": "hemp", "perUnit": 1}])");
       },
       "good rice: no good hemp"},
      {"a workshop's output before its inputs",
       [](TestEra& t) {
         t.built["workshops"] =
             parse(R"([{"id": "loom", "inputs": [{"good": "thread", "perUnit": 1}],
                                          "output": "silk", "throughput": 1, "workers": 1}])");
       },
       "workshop loom: no good silk"},
      {"a workshop input",
       [](TestEra& t) {
         t.built["workshops"] =
             parse(R"([{"id": "loom", "inputs": [{"good": "thread", "perUnit": 1}],
                                          "output": "cloth", "throughput": 1, "workers": 1}])");
       },
       "workshop loom: no good thread"},
      {"a grain row naming no good",
       [](TestEra& t) {
         set_era(t, "grains",
                 R"([{"good": "rice", "harvest": [1, 2]}, {"good": "millet", "harvest": [1, 2]}])");
       },
       "era grains: no good millet"},
      {"a staple that is no good", [](TestEra& t) { t.province(1)["staple"] = "wheat"; },
       "province a staple: no good wheat"},
      {"no grains", [](TestEra& t) { set_era(t, "grains", "[]"); }, "the era has no grains"},
      {"a duplicate province", [](TestEra& t) { t.province(1)["id"] = "b"; },
       "duplicate province ids"},
      {"more than 256 circuits",
       [](TestEra& t) {
         for (int i = 0; i < 256; ++i)
           t.provinces().push_back(province(fmt::format("x{}", i), fmt::format("c{}", i), 10));
       },
       "more than 256 circuits"},
      {"a bad place abroad",
       [](TestEra& t) { t.add_foreign("champa", parse(R"({"id": "champa"})")); },
       "a market abroad: missing field `name`"},
      {"a bad counties file",
       [](TestEra& t) { t.built["counties"] = parse(R"({"provinces": []})"); },
       "built/counties.json: missing field `counties` at line 1 column 16"},
      {"counties that do not sum to one",
       [](TestEra& t) {
         t.built["counties"] = object{
             {"counties",
              object{{"provinces", array{object{{"province", "a"},
                                                {"seat", seat(0.5)},
                                                {"counties", array{county("x", 0.498)}}}}}}}};
       },
       "built/counties.json: a's parts of farmers sum to 0.998"},
      {"no court", [](TestEra& t) { t.era.erase("court"); }, "the era has no court"},
      {"a mint in no province",
       [](TestEra& t) {
         set_era(t, "court",
                 R"({"mint": {"perYear": 1}, "mints": [{"at": "x", "quota": 1}], "casting": {}})");
       },
       "court mints: no province x"},
      {"more than 256 money areas",
       [](TestEra& t) {
         array areas;
         for (int i = 0; i < 257; ++i)
           areas.push_back(
               parse(fmt::format(R"({{"id": "m{}", "name": ["m", "m"], "provinces": []}})", i)));
         t.era["areas"] = areas;
       },
       "more than 256 money areas"},
  };
  for (const Mutation& c : cases) {
    TestEra t = TestEra::small();
    c.change(t);
    EXPECT_EQ(t.outcome(), c.message) << c.what;
  }
}

// Provinces and places abroad together; the refusal comes before any route is priced.
TEST(BaseWorld, RefusesMoreThan65535Markets) {
  TestEra t = TestEra::small();
  array provinces;
  provinces.reserve(65535);
  for (int i = 0; i < 65535; ++i) provinces.push_back(province(fmt::format("p{}", i), "c", 10));
  t.built["provinces"] = provinces;
  t.built["routes"] = array{};
  t.add_foreign("champa", abroad("champa"));
  EXPECT_EQ(t.outcome(), "more than 65,535 markets");
}

// The path tables hold every pair of places, so their count is held far below what an
// index could name; the refusal comes before anything is priced.
TEST(BaseWorld, RefusesMorePlacesThanThePathTablesCanHold) {
  TestEra t = TestEra::small();
  array provinces;
  for (int i = 0; i < 1024; ++i) provinces.push_back(province(fmt::format("p{}", i), "c", 10));
  t.built["provinces"] = provinces;
  t.built["routes"] = array{};
  t.add_foreign("champa", abroad("champa"));
  EXPECT_EQ(t.outcome(), "more than 1,024 provinces and places abroad");
}

}  // namespace t_world_build
}  // namespace sim::world
