// The map of a game: which optional parts a seat gets and in which order, the resident
// road chain and its edges, and where the county roads end up.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <string>
#include <vector>

#include "boundary/map.hpp"
#include "era.hpp"
#include "../sample_world.hpp"
#include "world.hpp"

namespace sim::boundary::map {
namespace t_map {

using boost::json::parse;
using P = MapPart;

era::Era sample_with(std::initializer_list<std::pair<std::string, std::string>> keys) {
  era::Era e = testing::sample_era();
  for (const auto& [k, v] : keys) e.era[k] = parse(v);
  return e;
}

constexpr const char* kThreeXiaRoads = R"({"xia": {"roads": [
    {"from": "xingqing", "to": "a", "resident": true, "li": 10, "convoyDays": 1},
    {"from": "a", "to": "z", "resident": false, "li": 10, "convoyDays": 1},
    {"from": "a", "to": "b", "resident": true, "li": 10, "convoyDays": 1},
    {"from": "b", "to": "c", "resident": true, "li": 10, "convoyDays": 1}]}})";

constexpr const char* kTwoLiaoRoads = R"({"liao": {"roads": [
    {"from": "yanshan", "to": "a", "resident": true, "li": 10, "convoyDays": 1},
    {"from": "a", "to": "b", "resident": true, "li": 10, "convoyDays": 1}]}})";

TEST(MapParts, CandidateOrderPerSeatKeepsOnlyKeysTheEraHolds) {
  const std::initializer_list<std::pair<std::string, std::string>> all_five = {
      {"qingtangMarket", "{}"}, {"daliFrontier", "{}"}, {"xiaZhenrongVisit", "{}"},
      {"uyghurTrade", "{}"},    {"khotanTrade", "{}"}};
  struct Case {
    const char* name;
    era::Era era;
    SeatRealm seat;
    std::vector<MapPart> want;
  };
  auto with_roads = [&](const char* polities) {
    era::Era e = sample_with(all_five);
    e.era["polities"] = parse(polities);
    return e;
  };
  const std::vector<Case> cases = {
      {"home realm: no visit road, no resident roads", with_roads(kThreeXiaRoads), kHomeRealm,
       {{P::QingtangMarket, 0}, {P::DaliFrontier, 0}, {P::UyghurTrade, 0}, {P::KhotanTrade, 0}}},
      {"xia: three resident roads, one not resident", with_roads(kThreeXiaRoads), kXia,
       {{P::ResidentRoad, 0}, {P::QingtangMarket, 0}, {P::DaliFrontier, 0},
        {P::XiaZhenrongVisit, 0}, {P::UyghurTrade, 0}, {P::KhotanTrade, 0},
        {P::ResidentRoad, 1}, {P::ResidentRoad, 2}}},
      {"liao: never the visit road", with_roads(kTwoLiaoRoads), kLiao,
       {{P::QingtangMarket, 0}, {P::ResidentRoad, 0}, {P::DaliFrontier, 0},
        {P::UyghurTrade, 0}, {P::KhotanTrade, 0}, {P::ResidentRoad, 1}}},
      {"liao without roads of its own", with_roads(kThreeXiaRoads), kLiao,
       {{P::QingtangMarket, 0}, {P::DaliFrontier, 0}, {P::UyghurTrade, 0}, {P::KhotanTrade, 0}}},
      {"liao whose roads cannot be read", with_roads(R"({"liao": {"roads": 5}})"), kLiao,
       {{P::QingtangMarket, 0}, {P::DaliFrontier, 0}, {P::UyghurTrade, 0}, {P::KhotanTrade, 0}}},
      // The sample holds one resident Xia road and its Qingtang record, and no other key.
      {"a key holding null still counts",
       sample_with({{"daliFrontier", "null"}, {"khotanTrade", "null"}}), kXia,
       {{P::ResidentRoad, 0}, {P::QingtangMarket, 0}, {P::DaliFrontier, 0}, {P::KhotanTrade, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(parts(c.era, c.seat), c.want) << c.name;
}

// A Xia era of three prefectures beyond the capital, without the Qingtang market, so that
// nothing rebuilds the path tables after the resident roads are added.
era::Era xia_era(const char* roads) {
  era::Era e = testing::sample_era();
  e.era.erase("qingtangMarket");
  auto pref = [](const char* seat) {
    return parse(fmt::format(R"({{"seat": "{}", "name": {{"zh": "{}", "en": "{}"}},
        "marker": {{"lon": 106, "lat": 38}}, "source": "test"}})",
                             seat, seat, seat));
  };
  boost::json::object prefs;
  prefs["xingqing"] = pref("xingqing");
  prefs["a"] = pref("pa");
  prefs["b"] = pref("pb");
  prefs["c"] = pref("pc");
  boost::json::object xia;
  xia["prefectures"] = std::move(prefs);
  xia["roads"] = parse(roads);
  boost::json::object polities;
  polities["xia"] = std::move(xia);
  e.era["polities"] = std::move(polities);
  return e;
}

Result<world::World> xia_world(const era::Era& e) {
  return world(e, kXia, parts(e, kXia), std::nullopt);
}

ids::Mkt mkt(const world::World& w, std::string_view id) {
  auto it = w.market_index.find(id);
  if (it == w.market_index.end()) {
    ADD_FAILURE() << "no market " << id;
    return ids::Mkt{};
  }
  return it->second;
}

// The routes the map added: those between the realm's own and the county roads.
std::vector<world::Route> added_routes(const world::World& w, const world::World& plain) {
  return {w.routes.begin() + static_cast<std::ptrdiff_t>(plain.counties.roads_from),
          w.routes.begin() + static_cast<std::ptrdiff_t>(w.counties.roads_from)};
}

TEST(MapWorld, ResidentChainEntersEachReachedPrefectureOnceAndOrientsItsEdge) {
  // c–b is listed the other way round: it still runs from b, which was reached first;
  // b–xingqing joins two reached prefectures and adds an edge, as listed, but no market.
  const era::Era e = xia_era(R"([
      {"from": "xingqing", "to": "a", "resident": true, "li": 120, "convoyDays": 4},
      {"from": "a", "to": "b", "resident": true, "li": 80, "convoyDays": 2, "trade": {"days": 9}},
      {"from": "c", "to": "b", "resident": true, "li": 60, "trade": {"days": 5}},
      {"from": "b", "to": "xingqing", "resident": true, "li": 200, "convoyDays": 6},
      {"from": "a", "to": "c", "resident": false, "li": 1}])");
  auto w = xia_world(e);
  ASSERT_TRUE(w) << w.error().message;
  const world::World& plain = testing::sample_world();

  // The markets abroad follow the era's own, capital first, then in reach order.
  const std::size_t first_new = plain.market_ids.size();
  ASSERT_GE(w->market_ids.size(), first_new + 4);
  EXPECT_EQ(std::vector<std::string>(w->market_ids.begin() + static_cast<std::ptrdiff_t>(first_new),
                                     w->market_ids.begin() + static_cast<std::ptrdiff_t>(first_new + 4)),
            (std::vector<std::string>{"xingqing", "pa", "pb", "pc"}));

  const std::vector<world::Route> added = added_routes(*w, plain);
  ASSERT_EQ(added.size(), 4u);
  struct Want {
    std::string_view a, b;
    double li, days;
  };
  const Want want[] = {{"xingqing", "pa", 120, 4}, {"pa", "pb", 80, 2}, {"pb", "pc", 60, 5},
                       {"pb", "xingqing", 200, 6}};
  const auto& fr = w->settings.settings.freight;
  for (std::size_t i = 0; i < added.size(); ++i) {
    const world::Route& r = added[i];
    EXPECT_EQ(r.a, mkt(*w, want[i].a)) << i;
    EXPECT_EQ(r.b, mkt(*w, want[i].b)) << i;
    EXPECT_DOUBLE_EQ(r.km, want[i].li * fr.li_km) << i;
    EXPECT_EQ(r.days, want[i].days) << i;
    EXPECT_EQ(r.laden_days, (std::array<double, 2>{want[i].days, want[i].days})) << i;
    EXPECT_EQ(r.light_days, r.laden_days) << i;
    EXPECT_DOUBLE_EQ(r.freight[0], want[i].li / 100.0 * fr.road) << i;
    EXPECT_EQ(r.freight[0], r.freight[1]) << i;
    EXPECT_EQ(r.mask, 10) << i;
    EXPECT_FALSE(r.mountain || r.voyage || r.water) << i;
    EXPECT_EQ(r.mode, world::Mode::road) << i;
  }

  // The map's own edges are not in the adjacency: the path tables were not rebuilt.
  for (const world::Adj& adj : w->route_links) {
    EXPECT_LT(adj.edge, plain.counties.roads_from) << "a map edge in the adjacency";
  }
}

TEST(MapWorld, ResidentChainRefusals) {
  struct Case {
    const char* roads;
    std::string want;
  };
  const Case cases[] = {
      {R"([{"from": "a", "to": "b", "resident": true, "li": 1, "convoyDays": 1},
           {"from": "xingqing", "to": "a", "resident": true, "li": 1, "convoyDays": 1}])",
       "the resident road a\u2013b joins no prefecture reached before it"},
      {R"([{"from": "xingqing", "to": "a", "resident": true, "li": 1}])",
       "no travel time for the xingqing\u2013a road"},
      {R"([{"from": "xingqing", "to": "d", "resident": true, "li": 1, "convoyDays": 1}])",
       "the era has no xia prefecture d"},
      {R"([{"from": "xingqing", "resident": true}])", "xia roads: "},
  };
  for (const Case& c : cases) {
    auto w = xia_world(xia_era(c.roads));
    ASSERT_FALSE(w) << c.roads;
    EXPECT_EQ(w.error().message.substr(0, c.want.size()), c.want) << c.roads;
  }
}

TEST(MapWorld, CountyRoadsComeAfterEveryAddedRoad) {
  const world::World& plain = testing::sample_world();
  ASSERT_LT(plain.counties.roads_from, plain.counties.roads_to) << "the sample has county roads";
  const era::Era& sample = testing::sample_era();
  const era::Era with_roads = xia_era(
      R"([{"from": "xingqing", "to": "a", "resident": true, "li": 120, "convoyDays": 4}])");
  era::Era no_parts = sample;
  no_parts.era.erase("qingtangMarket");
  struct Case {
    const char* name;
    const era::Era* era;
    SeatRealm seat;
    std::size_t added;
  };
  const Case cases[] = {{"no map parts", &no_parts, kHomeRealm, 0},
                        {"the Qingtang road", &sample, kHomeRealm, 1},
                        {"a resident road", &with_roads, kXia, 1}};
  for (const Case& c : cases) {
    auto w = world(*c.era, c.seat, parts(*c.era, c.seat), std::nullopt);
    ASSERT_TRUE(w) << c.name << ": " << w.error().message;
    const auto& cw = w->counties;
    EXPECT_EQ(cw.roads_from, plain.counties.roads_from + c.added) << c.name;
    EXPECT_EQ(cw.roads_to, w->routes.size()) << c.name;
    EXPECT_EQ(cw.roads_to - cw.roads_from, plain.counties.roads_to - plain.counties.roads_from)
        << c.name;
    for (const auto& edge : cw.road_edges) {
      if (edge) {
        EXPECT_GE(*edge, cw.roads_from) << c.name;
      }
    }
    // Each county road still runs from its prefecture to its county (the county markets
    // come after the markets abroad, so they move up by those the map entered).
    for (std::size_t i = cw.roads_from; i < cw.roads_to; ++i) {
      const world::Route& was = plain.routes[i - c.added];
      EXPECT_EQ(w->routes[i].a, was.a) << c.name;
      EXPECT_EQ(w->routes[i].b.i() - w->first_county(), was.b.i() - plain.first_county())
          << c.name;
    }
  }
}

TEST(MapWorld, VisitTermsAreNotReadWhileTheVisitEndsAreUnknown) {
  era::Era e = xia_era("[]");
  e.era["xiaZhenrongVisit"] = "not terms";
  const std::vector<MapPart> p = parts(e, kXia);
  ASSERT_NE(std::find(p.begin(), p.end(), MapPart{P::XiaZhenrongVisit, 0}), p.end());
  auto w = world(e, kXia, p, std::nullopt);
  ASSERT_TRUE(w) << w.error().message;
  EXPECT_EQ(w->counties.roads_from, testing::sample_world().counties.roads_from);
}

TEST(MapWorld, ForeignValuesAreEnteredUnchangedAndTheBuildJudgesThem) {
  era::Era e = testing::sample_era();
  e.era["daliFrontier"] = parse(R"({"id": "dali", "name": {"zh": "大理", "en": "Dali"},
      "marker": {"lon": 100.2, "lat": 25.6}, "startCash": 0, "access": "border"})");
  e.era["uyghurTrade"] = nullptr;
  auto w = world(e, kHomeRealm, parts(e, kHomeRealm), std::nullopt);
  ASSERT_TRUE(w) << w.error().message;
  EXPECT_EQ(w->market_ids.back(), "dali");
  // Entered after the Qingtang market, in the order of the parts.
  EXPECT_EQ(w->market_ids[w->market_ids.size() - 2], "qingtang");

  e.era["daliFrontier"] = parse(R"({"id": "dali"})");
  auto bad = world(e, kHomeRealm, parts(e, kHomeRealm), std::nullopt);
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().message.find("name"), std::string::npos) << bad.error().message;
  // The caller's era is untouched.
  EXPECT_EQ(e.foreign.size(), testing::sample_era().foreign.size());
}

}  // namespace t_map
}  // namespace sim::boundary::map
