#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "era/sea_trade.hpp"
#include "json/read.hpp"
#include "settings/engine.hpp"
#include "world/foreign.hpp"

namespace t_world_foreign {

using sim::ids::Edge;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::world::Route;
using sim::world::Window;
namespace build = sim::world::build;

std::vector<boost::json::value> files(std::initializer_list<const char*> texts) {
  std::vector<boost::json::value> out;
  for (const char* t : texts) out.push_back(boost::json::parse(t));
  return out;
}

// Provinces p0 (a sea port), p1 (river only), then the places abroad A, B and C.
const std::map<std::string, Mkt> kMarkets = {{"p0", Mkt{0}}, {"p1", Mkt{1}}, {"A", Mkt{2}}, {"B", Mkt{3}},
                                             {"C", Mkt{4}}};
const std::vector<bool> kPorts = {true, false, false, false, false};
const std::map<std::string, Good> kGoods = {{"rice", Good{0}}, {"silk", Good{1}}};

const char* kA = R"({"id": "A", "name": {"zh": "甲", "en": "A"}, "marker": {"lon": 130, "lat": 33},
  "voyages": [{"port": "p0", "days": 20, "km": 150, "outbound": [10, 20]}], "startCash": 1000,
  "sells": [{"good": "silk", "perDay": 2.5}], "buys": [{"good": "rice", "perDay": 7}]})";
const char* kB = R"({"id": "B", "name": ["乙", "B"], "access": "border", "marker": {"lon": 100, "lat": 40},
  "voyages": [{"port": "p1", "days": 3, "km": 30}], "places": ["p1", "p0"], "startCash": 5})";
const char* kC = R"({"id": "C", "name": {"zh": "丙", "en": "C"}, "access": {"voyage": null},
  "marker": [120, 25], "voyages": [{"port": "p0", "days": 9, "km": 50},
  {"port": "p0", "days": 8, "km": 60, "inbound": [1, 2]}], "startCash": 0})";

sim::settings::engine::Core core() {
  sim::settings::engine::Core c;
  c.freight.li_km = 0.5;
  c.freight.voyage = 0.5;
  return c;
}

build::SeaTradeCfg sea_trade() {
  auto cfg = sim::json::from_value<build::SeaTradeCfg>(boost::json::parse(R"({
    "ports": [], "monsoon": {"outbound": [100, 200], "inbound": [[300, 360], [0, 20]]},
    "coastal": {"windWait": 3, "southFair": []}, "duty": {"fine": 0.2, "coarse": 0.1, "fineGoods": []},
    "boMai": {"share": 1, "priceFactor": 1}, "licence": {"fee": 1, "validDays": 1, "lateStanding": 1},
    "stateSales": {"holdFactor": 1, "to": "p0"}})"));
  if (!cfg) ADD_FAILURE() << cfg.error().message;
  return *cfg;
}

TEST(Foreign, ReadsTheFilesOrTheFirstFault) {
  const auto ok = files({kA, kB, kC});
  auto places = build::read_foreign(ok);
  ASSERT_TRUE(places) << places.error().message;
  ASSERT_EQ(places->size(), 3u);
  EXPECT_EQ((*places)[0].name.zh, "甲");
  EXPECT_FALSE((*places)[0].access);
  EXPECT_FALSE((*places)[0].over_border());
  EXPECT_TRUE((*places)[1].over_border());
  EXPECT_FALSE((*places)[2].over_border());
  EXPECT_EQ((*places)[2].marker.lat, 25);
  EXPECT_EQ((*places)[2].voyages[1].inbound, (Window{{1, 2}, std::nullopt}));

  struct Case {
    const char* file;
    const char* message;
  } cases[] = {
      {R"({"name": ["a", "b"], "marker": [1, 2], "startCash": 0})", "a market abroad: missing field `id`"},
      {R"({"id": "x", "name": ["a", "b"], "startCash": 0})", "a market abroad: missing field `marker`"},
      {R"({"id": "x", "name": ["a", "b"], "access": "sea", "marker": [1, 2], "startCash": 0})",
       "a market abroad: unknown variant `sea`, expected `voyage` or `border`"},
      {R"({"id": "x", "name": ["a", "b"], "marker": [1, 2], "startCash": 0, "voyages": [{"port": "p", "km": 1}]})",
       "a market abroad: missing field `days`"},
      {R"({"id": "x", "name": ["a", "b"], "marker": [1, 2], "startCash": 0, "sells": [{"good": "g"}]})",
       "a market abroad: missing field `perDay`"},
  };
  for (const Case& c : cases) {
    const auto fs = files({kA, c.file});
    auto r = build::read_foreign(fs);
    ASSERT_FALSE(r) << c.file;
    EXPECT_EQ(r.error().message, c.message);
  }
}

TEST(Foreign, VoyagesBecomeSeaRoutesFromPorts) {
  const auto fs = files({kA, kB, kC});
  const auto places = *build::read_foreign(fs);
  const auto cfg = sea_trade();
  std::vector<Route> routes(2);  // two routes of the era before them
  auto v = build::voyages(core(), places, kMarkets, kPorts, &cfg, routes);
  ASSERT_TRUE(v) << v.error().message;
  // B is reached over the border: its voyage from a river market is not even looked at.
  ASSERT_EQ(routes.size(), 5u);
  const Route& r = routes[2];
  EXPECT_EQ(r.a, Mkt{0});
  EXPECT_EQ(r.b, Mkt{2});
  EXPECT_EQ(r.voyage, 1);
  EXPECT_EQ(r.mode, sim::world::Mode(sim::world::Mode::sea));
  EXPECT_EQ(r.mask, 4);
  EXPECT_EQ(r.km, 150);
  EXPECT_EQ(r.days, 20);
  EXPECT_EQ(r.laden_days, (std::array<double, 2>{20, 20}));
  EXPECT_EQ(r.light_days, (std::array<double, 2>{20, 20}));
  EXPECT_DOUBLE_EQ(r.freight[0], 1.5);
  EXPECT_EQ(r.freight[0], r.freight[1]);
  EXPECT_EQ(r.hazard, 1);
  EXPECT_FALSE(r.water);
  // Two voyages from p0 to C: two routes, the map keeps the later.
  EXPECT_EQ(v->voyages, (sim::world::VoyageMap{{{Mkt{0}, Mkt{2}}, 2}, {{Mkt{0}, Mkt{4}}, 4}}));
  const Window monsoon_in{{300, 360}, std::array<double, 2>{0, 20}};
  ASSERT_EQ(v->windows.size(), 3u);
  EXPECT_EQ(v->windows.at(Edge{2}), (sim::world::Windows{{10, 20}, monsoon_in}));
  EXPECT_EQ(v->windows.at(Edge{3}), (sim::world::Windows{{100, 200}, monsoon_in}));
  EXPECT_EQ(v->windows.at(Edge{4}), (sim::world::Windows{{100, 200}, Window{{1, 2}, std::nullopt}}));

  // Without a sea trade part the voyages are routes still, with no windows.
  std::vector<Route> bare;
  auto w = build::voyages(core(), places, kMarkets, kPorts, nullptr, bare);
  ASSERT_TRUE(w);
  EXPECT_EQ(bare.size(), 3u);
  EXPECT_TRUE(w->windows.empty());
  EXPECT_EQ(w->voyages, (sim::world::VoyageMap{{{Mkt{0}, Mkt{2}}, 0}, {{Mkt{0}, Mkt{4}}, 2}}));
}

TEST(Foreign, AVoyageMustLeaveFromASeaPort) {
  const char* from_river = R"({"id": "C", "name": ["c", "c"], "marker": [1, 2], "startCash": 0,
    "voyages": [{"port": "p0", "days": 1, "km": 1}, {"port": "p1", "days": 1, "km": 1}]})";
  const char* from_nowhere = R"({"id": "C", "name": ["c", "c"], "marker": [1, 2], "startCash": 0,
    "voyages": [{"port": "nowhere", "days": 1, "km": 1}]})";
  for (auto [file, message] : {std::pair{from_river, "voyage to C: p1 is not a port"},
                               std::pair{from_nowhere, "voyage to C: nowhere is not a port"}}) {
    const auto fs = files({kA, file});
    const auto places = *build::read_foreign(fs);
    std::vector<Route> routes(1);
    auto v = build::voyages(core(), places, kMarkets, kPorts, nullptr, routes);
    ASSERT_FALSE(v);
    EXPECT_EQ(v.error().message, message);
    EXPECT_EQ(routes.size(), 1u);  // nothing appended
  }
}

TEST(Foreign, InfosResolveMarketsAndGoods) {
  const auto fs = files({kA, kB, kC});
  const auto places = *build::read_foreign(fs);
  auto infos = build::foreign_infos(places, fs, kMarkets, kGoods);
  ASSERT_TRUE(infos) << infos.error().message;
  ASSERT_EQ(infos->size(), 3u);
  const auto& a = (*infos)[0];
  EXPECT_EQ(a.id, "A");
  EXPECT_EQ(a.market, Mkt{2});
  EXPECT_FALSE(a.over_border);
  EXPECT_EQ(a.start_cash, 1000);
  EXPECT_EQ(a.sells, (std::vector<sim::world::Trade>{{Good{1}, 2.5}}));
  EXPECT_EQ(a.buys, (std::vector<sim::world::Trade>{{Good{0}, 7}}));
  EXPECT_EQ(a.file, fs[0]);
  const auto& b = (*infos)[1];
  EXPECT_TRUE(b.over_border);
  EXPECT_EQ(b.places, (std::vector<Mkt>{Mkt{1}, Mkt{0}}));

  struct Case {
    const char* file;
    const char* message;
  } cases[] = {
      {R"({"id": "B", "name": ["b", "b"], "marker": [1, 2], "startCash": 0, "places": ["p0", "q"]})",
       "border market of B: no market q"},
      {R"({"id": "B", "name": ["b", "b"], "marker": [1, 2], "startCash": 0, "buys": [{"good": "tea", "perDay": 1}]})",
       "B: no good tea"},
      {R"({"id": "Z", "name": ["z", "z"], "marker": [1, 2], "startCash": 0})", "foreign market: no market Z"},
  };
  for (const Case& c : cases) {
    const auto bad = files({kA, c.file});
    const auto ps = *build::read_foreign(bad);
    auto r = build::foreign_infos(ps, bad, kMarkets, kGoods);
    ASSERT_FALSE(r) << c.file;
    EXPECT_EQ(r.error().message, c.message);
  }
}

}  // namespace t_world_foreign