// The travel part of the world read from the era: the empty world without it, the two
// forms of the part, the reader's failures in their order, and the sample era's part.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "../sample_world.hpp"
#include "history.hpp"
#include "movement/remittance.hpp"
#include "movement/travel_rec.hpp"
#include "world.hpp"

namespace t_travel_world {

using sim::ids::Edge;
using sim::ids::Mkt;
using sim::movement::TravelWorld;

// The sample world with `travel` in place of its era part ("absent" takes it away).
sim::Result<TravelWorld> build_with(const char* travel) {
  sim::world::World w = sim::testing::sample_world();
  if (std::string_view(travel) == "absent")
    w.era.erase("travel");
  else
    w.era["travel"] = boost::json::parse(travel);
  return TravelWorld::build(w);
}

Edge edge_between(const sim::world::World& w, std::string_view a, std::string_view b) {
  const Mkt ma = w.market_index.at(std::string(a)), mb = w.market_index.at(std::string(b));
  for (std::size_t i = 0; i < w.routes.size(); ++i)
    if ((w.routes[i].a == ma && w.routes[i].b == mb) || (w.routes[i].a == mb && w.routes[i].b == ma))
      return Edge{static_cast<std::uint32_t>(i)};
  ADD_FAILURE() << "no route " << a << "–" << b;
  return Edge{};
}

TEST(TravelWorld, NoPartOrNullGivesTheEmptyWorldAndTheArrayFormReadsAsTheObject) {
  for (const char* empty : {"absent", "null", "{}", "[[], null, null]"}) {
    SCOPED_TRACE(empty);
    auto t = build_with(empty);
    ASSERT_TRUE(t) << t.error().message;
    EXPECT_TRUE(t->hazard_edges.empty());
    EXPECT_FALSE(t->daoluo);
    EXPECT_EQ(t->remittance_share, 0.0);
  }
  auto object = build_with(R"({"hazards": [{"pairs": [["kuizhou", "ezhou"]], "until": "1081-01-01"}],
      "daoluo": {"from": "1080-03-01", "until": "1080-11-01", "up": ["hangzhou", "suzhou"],
                 "rate": 0.02, "wait": 3, "share": 0.5},
      "remittance": {"share": 0.25}, "unknown": 1})");
  auto array = build_with(R"([[[[["kuizhou", "ezhou"]], "1081-01-01"]],
      ["1080-03-01", "1080-11-01", ["hangzhou", "suzhou"], 0.02, 3, 0.5], [0.25]])");
  ASSERT_TRUE(object) << object.error().message;
  ASSERT_TRUE(array) << array.error().message;
  EXPECT_EQ(*object, *array);
  const auto& w = sim::testing::sample_world();
  ASSERT_EQ(object->hazard_edges.size(), 1u);
  EXPECT_EQ(object->hazard_edges[0].edge, edge_between(w, "kuizhou", "ezhou"));
  EXPECT_EQ(object->hazard_edges[0].until, 360);
  ASSERT_TRUE(object->daoluo);
  EXPECT_EQ(object->daoluo->from, 60);
  EXPECT_EQ(object->daoluo->until, 300);
  EXPECT_EQ(object->remittance_share, 0.25);
}

TEST(TravelWorld, FailuresComeInTheirOrderWithTheirMessages) {
  // The voyage from Mingzhou to Champa abroad is a sea edge: no waterway. Made a river,
  // Champa is found to be no province.
  sim::world::World w = sim::testing::sample_world();
  const Edge voyage = edge_between(w, "mingzhou", "champa");
  auto daoluo = [](const char* up) {
    return boost::json::parse(std::string(R"({"daoluo": {"from": "1080-03-01", "until": "end", "up": )") +
                              up + R"(, "rate": 1, "wait": 1, "share": 1}})");
  };
  struct Case {
    const char* name;
    boost::json::value travel;
    bool river;
    const char* message;
  };
  const Case cases[] = {
      {"a stretch by land only", daoluo(R"(["champa", "mingzhou"])"), false,
       "travel.daoluo: no waterway champa–mingzhou"},
      {"a first name that is no province", daoluo(R"(["champa", "mingzhou"])"), true,
       "travel.daoluo: no province champa"},
      {"a later stretch fails after the first is read", daoluo(R"(["hangzhou", "suzhou", "huzhou"])"),
       false, "travel.daoluo: no waterway suzhou–huzhou"},
      {"a stretch no edge joins", daoluo(R"(["hangzhou", "bianjing"])"), false,
       "history: no route hangzhou–bianjing"},
      {"a hazard's pair no edge joins",
       boost::json::parse(R"({"hazards": [{"pairs": [["kuizhou", "nowhere"]], "until": "end"}]})"),
       false, "history: no route kuizhou–nowhere"},
      {"a bad date", boost::json::parse(R"({"hazards": [{"pairs": [], "until": "1080-13-01"}]})"),
       false, "history: bad date 1080-13-01"},
      {"a missing key", boost::json::parse(R"({"remittance": {}})"), false,
       "the era's travel: missing field `share`"},
      {"a remittance of no element", boost::json::parse(R"({"remittance": []})"), false,
       "the era's travel: invalid length 0, expected struct RemitCfg with 1 element"},
      {"a daoluo of five elements", boost::json::parse(R"({"daoluo": ["end", "end", [], 1, 1]})"),
       false, "the era's travel: invalid length 5, expected struct DaoluoCfg with 6 elements"},
      {"a part of two elements", boost::json::parse(R"([[], null])"), false,
       "the era's travel: invalid length 2, expected struct TravelCfg with 3 elements"},
      {"a number for the hazards", boost::json::parse(R"({"hazards": 3})"), false,
       "the era's travel: invalid type: integer `3`, expected a sequence"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::world::World copy = w;
    copy.routes[voyage.i()].mode = c.river ? sim::world::Mode::river : sim::world::Mode::sea;
    copy.era["travel"] = c.travel;
    auto t = TravelWorld::build(copy);
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error().message, c.message);
  }
}

TEST(TravelWorld, DatesStretchesAndTheSampleErasPart) {
  const auto& w = sim::testing::sample_world();
  // "end" is the era's last day; a single name makes a daoluo that lists no edge.
  auto t = build_with(R"({"hazards": [{"pairs": [["kuizhou", "ezhou"], ["ezhou", "suzhou"]], "until": "end"}],
      "daoluo": {"from": "1080-01-01", "until": "end", "up": ["suzhou"], "rate": 1, "wait": 1, "share": 1}})");
  ASSERT_TRUE(t) << t.error().message;
  const auto end = sim::history::era_day(w, "end");
  ASSERT_TRUE(end);
  EXPECT_GT(*end, 360 * 100);
  // The hazard's edges come in the order of the route table, each with its day.
  const Edge gorge = edge_between(w, "kuizhou", "ezhou"), river = edge_between(w, "ezhou", "suzhou");
  ASSERT_LT(river, gorge);
  EXPECT_EQ(t->hazard_edges, (std::vector<sim::movement::HazardEdge>{{river, *end}, {gorge, *end}}));
  ASSERT_TRUE(t->daoluo);
  EXPECT_TRUE(t->daoluo->edges.empty());
  EXPECT_EQ(t->daoluo->until, *end);

  // The sample era's boats go up the canal from Hangzhou and on from Suzhou; the last
  // name, Chenliu, is only where the second stretch ends.
  const TravelWorld& sample = w.travel;
  ASSERT_TRUE(sample.daoluo);
  ASSERT_EQ(sample.daoluo->edges.size(), 2u);
  EXPECT_EQ(sample.daoluo->edges[0].edge, edge_between(w, "hangzhou", "suzhou"));
  EXPECT_EQ(sample.daoluo->edges[0].market, w.market_index.at("hangzhou"));
  EXPECT_EQ(sample.daoluo->edges[1].edge, edge_between(w, "suzhou", "chenliu"));
  EXPECT_EQ(sample.daoluo->edges[1].market, w.market_index.at("suzhou"));
  EXPECT_FALSE(sample.hazard_edges.empty());
  EXPECT_EQ(sim::movement::remittance_share(w), 0.01);
}

}  // namespace t_travel_world
