// The ending world: region codes of every market, the neighbours of every circuit and the
// order of the titles, from the era's ending block in either of its forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "ending/world_rec.hpp"
#include "../sample_world.hpp"
#include "world.hpp"

namespace t_ending_world {

using sim::ending::EndingWorld;
using sim::ids::Circuit;
using sim::ids::Mkt;

// Five provinces in four circuits (c0 c0 c1 c2 c3), one place abroad (5) and three
// counties (6 of province 0, 7 of province 2, 8 of province 3). Routes: inside c0, c0–c1,
// c1–c2 twice, c2 to the place abroad and province 0 to its county; c3 stands alone.
sim::world::World small_world() {
  sim::world::World w;
  w.circuit_names = {"c0", "c1", "c2", "c3"};
  w.circuit_of = {Circuit{0}, Circuit{0}, Circuit{1}, Circuit{2}, Circuit{3}};
  w.market_names = {"p0", "p1", "p2", "p3", "p4", "abroad", "k0", "k2", "k3"};
  w.counties.first_county = 6;
  for (std::uint16_t p : {0, 2, 3}) {
    sim::counties::County c;
    c.id = "k" + std::to_string(p);
    c.prefecture = Mkt{p};
    w.counties.counties.push_back(c);
  }
  for (auto [a, b] : std::vector<std::pair<std::uint16_t, std::uint16_t>>{
           {0, 1}, {1, 2}, {3, 2}, {2, 3}, {3, 5}, {0, 6}}) {
    sim::world::Route r;
    r.a = Mkt{a};
    r.b = Mkt{b};
    w.routes.push_back(r);
  }
  return w;
}

sim::Result<EndingWorld> build_with(const char* block) {
  sim::world::World w = small_world();
  if (block) w.era["ending"] = boost::json::parse(block);
  return EndingWorld::build(w);
}

TEST(EndingWorld, RegionCodesFollowTheNorthAndHalfListsAndCountiesTheirPrefecture) {
  struct Case {
    const char* block;  // none: the era has no ending part
    std::vector<std::uint8_t> codes;
  };
  const Case cases[] = {
      {nullptr, {2, 2, 2, 2, 2, 3, 2, 2, 2}},
      {"null", {2, 2, 2, 2, 2, 3, 2, 2, 2}},
      {R"({"regions": {"north": {"circuits": ["c0"]}, "half": {"circuits": ["c1", "c2"]}}})",
       {0, 0, 1, 1, 2, 3, 0, 1, 1}},
      // A circuit in both lists is north.
      {R"({"regions": {"north": {"circuits": ["c1"]}, "half": {"circuits": ["c1"]}}})",
       {2, 2, 0, 2, 2, 3, 2, 0, 2}},
      // Names match byte for byte only; unknown names match nothing.
      {R"({"regions": {"north": {"circuits": ["C0", "c0 ", "abroad", "nowhere"]}}})",
       {2, 2, 2, 2, 2, 3, 2, 2, 2}},
      {R"({"regions": {"half": {}}, "later": [1, 2]})", {2, 2, 2, 2, 2, 3, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    auto built = build_with(c.block);
    ASSERT_TRUE(built) << (c.block ? c.block : "no part") << ": " << built.error().message;
    EXPECT_EQ(built->region, c.codes) << (c.block ? c.block : "no part");
    EXPECT_EQ(built->region_of(Mkt{7}), c.codes[7]);
    EXPECT_EQ(built->region_of(Mkt{9}), std::nullopt);
  }
}

TEST(EndingWorld, NeighboursAreTheCircuitsJoinedByRoutesBetweenProvinces) {
  auto built = build_with(nullptr);
  ASSERT_TRUE(built) << built.error().message;
  const std::vector<std::vector<Circuit>> want = {
      {Circuit{0}, Circuit{1}},
      {Circuit{0}, Circuit{1}, Circuit{2}},
      {Circuit{1}, Circuit{2}},
      {Circuit{3}},
  };
  EXPECT_EQ(built->neighbours, want);
}

TEST(EndingWorld, TitlesSortHighestFirstKeepingEraOrderAmongEquals) {
  sim::world::World w = small_world();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  boost::json::array titles;
  auto title = [&](const char* id, double min) {
    titles.push_back(boost::json::object{
        {"id", id}, {"min", min}, {"name", boost::json::object{{"zh", id}, {"en", id}}}});
  };
  title("a", 0.0);
  title("b", 300.0);
  title("c", 300.0);
  title("d", 1200.0);
  title("e", -0.0);
  title("n", nan);
  title("m", -nan);
  title("f", 0.0);
  title("g", -5.0);
  w.era["ending"] = boost::json::object{{"titles", titles}};
  auto built = EndingWorld::build(w);
  ASSERT_TRUE(built) << built.error().message;
  std::string order;
  for (const auto& t : built->titles) order += t.id;
  // A NaN sorts by its sign; -0 below +0.
  EXPECT_EQ(order, "ndbcafegm");
  EXPECT_EQ(built->titles[1].name.en, "d");
}

TEST(EndingWorld, ArrayFormReadsAsTheObjectForm) {
  auto object = build_with(R"({
    "titles": [{"id": "lord", "min": 900, "name": {"zh": "豪", "en": "lord"}},
               {"id": "clerk", "min": 12.5, "name": ["吏", "clerk"]}],
    "regions": {"north": {"circuits": ["c2"]}, "half": {"circuits": ["c0"]}}})");
  auto array = build_with(R"([
    [["lord", 900, ["豪", "lord"]], ["clerk", 12.5, {"en": "clerk", "zh": "吏"}]],
    [[["c2"]], {"circuits": ["c0"]}]])");
  ASSERT_TRUE(object) << object.error().message;
  ASSERT_TRUE(array) << array.error().message;
  EXPECT_EQ(*object, *array);
  EXPECT_EQ(object->titles[0].min, 900.0);
  EXPECT_EQ(object->region, (std::vector<std::uint8_t>{1, 1, 2, 0, 2, 3, 1, 2, 0}));
  // Trailing defaulted fields may be left off the array form.
  auto short_form = build_with(R"([[], [[["c2"]]]])");
  ASSERT_TRUE(short_form) << short_form.error().message;
  EXPECT_EQ(short_form->regions.north.circuits, std::vector<std::string>{"c2"});
  EXPECT_TRUE(short_form->regions.half.circuits.empty());
}

TEST(EndingWorld, ABadBlockFailsTheBuildNamingTheBlock) {
  struct Case {
    const char* block;
    const char* message;
  };
  const Case cases[] = {
      {R"({"titles": [{"id": "a", "name": {"zh": "甲", "en": "a"}}]})",
       "the era's ending: missing field `min`"},
      {R"({"titles": [["a", 0]]})",
       "the era's ending: invalid length 2, expected struct Title with 3 elements"},
      {R"({"titles": [["a", 0, ["甲", "a"], 1]]})",
       "the era's ending: invalid length 4, expected fewer elements in array"},
      {R"({"titles": [{"id": "a", "min": "high", "name": ["甲", "a"]}]})",
       "the era's ending: invalid type: string \"high\", expected f64"},
      {R"({"titles": [{"id": 7, "min": 1, "name": ["甲", "a"]}]})",
       "the era's ending: invalid type: integer `7`, expected a string"},
      {R"({"titles": [{"id": "a", "min": 1, "name": ["甲"]}]})",
       "the era's ending: invalid length 1, expected struct Txt with 2 elements"},
      {R"({"titles": {"id": "a"}})", "the era's ending: invalid type: map, expected a sequence"},
      {R"({"regions": {"north": {"circuits": "c0"}}})",
       "the era's ending: invalid type: string \"c0\", expected a sequence"},
      {R"({"regions": {"north": ["c0"]}})",
       "the era's ending: invalid type: string \"c0\", expected a sequence"},
      {R"({"regions": [[], [], []]})",
       "the era's ending: invalid length 3, expected fewer elements in array"},
      {"7", "the era's ending: invalid type: integer `7`, expected struct EndingRules"},
  };
  for (const Case& c : cases) {
    auto built = build_with(c.block);
    ASSERT_FALSE(built) << c.block;
    EXPECT_EQ(built.error().message, c.message) << c.block;
  }
}

TEST(EndingWorld, TheSampleEraNamesItsNorthAndHalfWayCircuits) {
  const sim::world::World& w = sim::testing::sample_world();
  const EndingWorld& e = w.ending;
  ASSERT_FALSE(e.titles.empty());
  EXPECT_EQ(e.titles.back().min, 0.0);  // every house reaches the lowest title
  for (std::size_t i = 1; i < e.titles.size(); ++i) EXPECT_GT(e.titles[i - 1].min, e.titles[i].min);
  ASSERT_EQ(e.region.size(), w.market_names.size());
  auto code = [&](const char* id) { return e.region.at(w.market_index.at(id).i()); };
  EXPECT_EQ(code("bianjing"), sim::ending::kNorth);
  EXPECT_EQ(code("yanzhou"), sim::ending::kNorth);
  EXPECT_EQ(code("ezhou"), sim::ending::kHalf);
  EXPECT_EQ(code("hangzhou"), sim::ending::kSouth);
  for (std::size_t m = w.province_count; m < w.first_county(); ++m)
    EXPECT_EQ(e.region[m], sim::ending::kOutside) << w.market_names[m];
  ASSERT_FALSE(w.counties.counties.empty());
  for (std::size_t i = 0; i < w.counties.counties.size(); ++i)
    EXPECT_EQ(e.region[w.first_county() + i], e.region[w.counties.counties[i].prefecture.i()])
        << w.counties.counties[i].id;
  ASSERT_EQ(e.neighbours.size(), w.circuit_names.size());
}

}  // namespace t_ending_world
