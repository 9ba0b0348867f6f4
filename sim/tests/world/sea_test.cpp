#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "json/read.hpp"
#include "settings/engine.hpp"
#include "world/sea.hpp"

namespace t_world_sea {

using sim::ids::Edge;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::world::SeaWorld;
using sim::world::Window;
namespace build = sim::world::build;

// Realm markets p0, p1, p2; places abroad A (by sea), B (over the border), C (by sea).
const std::map<std::string, Mkt> kMarkets = {{"p0", Mkt{0}}, {"p1", Mkt{1}}, {"p2", Mkt{2}},
                                             {"A", Mkt{3}},  {"B", Mkt{4}},  {"C", Mkt{5}}};
const std::map<std::string, Good> kGoods = {{"rice", Good{0}}, {"silk", Good{1}}, {"pepper", Good{2}}, {"3", Good{3}}};
const sim::world::VoyageMap kVoyages = {{{Mkt{2}, Mkt{3}}, 10}, {{Mkt{2}, Mkt{5}}, 12}, {{Mkt{0}, Mkt{3}}, 11}};
const sim::world::WindowsMap kWindows = {{Edge{10}, {{1, 2}, Window{{3, 4}, std::nullopt}}}};

std::vector<sim::world::ForeignInfo> places() {
  std::vector<sim::world::ForeignInfo> out(3);
  out[0].id = "A", out[0].market = Mkt{3};
  out[1].id = "B", out[1].market = Mkt{4}, out[1].over_border = true;
  out[2].id = "C", out[2].market = Mkt{5};
  return out;
}

// Year-month-day, 30-day months, 360-day years from 1410.
build::CalendarDay calendar() {
  return [](std::string_view date) -> sim::Result<std::int32_t> {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(std::string(date).c_str(), "%d-%d-%d", &y, &m, &d) != 3 || m < 1 || m > 12)
      return sim::err("history: bad date {}", date);
    return (y - 1410) * 360 + (m - 1) * 30 + (d - 1);
  };
}

boost::json::object base() {
  return boost::json::parse(R"({
    "ports": [{"id": "p0", "opened": 1400, "outbound": ["A", "p1"]},
              {"id": "p2", "opened": 1420.5, "allOutboundFrom": "1430-2-3"}],
    "monsoon": {"outbound": [100, 200], "inbound": [[300, 360], [0, 20]]},
    "coastal": {"windWait": 3, "southFair": [[10, 20], [40, 50]]},
    "duty": {"fine": 0.2, "coarse": 0.1, "fineGoods": ["silk"]},
    "boMai": {"share": 0.6, "priceFactor": 0.8,
              "goods": {"pepper": {"share": 1, "price": 5, "uncapped": true}, "3": [0.25, null, false, 2]}},
    "licence": {"fee": 10, "validDays": 360, "lateStanding": 1},
    "stateSales": {"holdFactor": 0.5, "to": "p1"}})")
      .as_object();
}

sim::Result<SeaWorld> sea_of(const boost::json::object& json, const sim::world::VoyageMap& voyages = kVoyages) {
  auto cfg = sim::json::from_value<build::SeaTradeCfg>(boost::json::value(json));
  if (!cfg) return cfg.fail();
  const auto foreign = places();
  return build::sea_world(*cfg, sim::settings::engine::Core{}, kMarkets, kGoods, 1410, voyages, kWindows, foreign,
                          4, calendar());
}

TEST(SeaWorld, BuildsPortsPlacesAndPerGoodTerms) {
  auto w = sea_of(base());
  ASSERT_TRUE(w) << w.error().message;
  ASSERT_EQ(w->ports.size(), 2u);
  EXPECT_EQ(w->ports[0].market, Mkt{0});
  EXPECT_EQ(w->ports[0].outbound, (std::vector<Mkt>{Mkt{3}, Mkt{1}}));
  EXPECT_EQ(w->ports[0].opened, 0);  // opened before the era starts
  EXPECT_FALSE(w->ports[0].all_outbound_from);
  EXPECT_EQ(w->ports[1].opened, 10.5 * 360);
  ASSERT_TRUE(w->ports[1].all_outbound_from);
  EXPECT_EQ(w->ports[1].all_outbound_from->day, 20 * 360 + 30 + 2);
  EXPECT_EQ(w->ports[1].all_outbound_from->places, (std::vector<Mkt>{Mkt{3}, Mkt{5}}));
  EXPECT_EQ(w->sea_places, (std::vector<std::uint32_t>{0, 2}));
  EXPECT_EQ(w->voyages, kVoyages);
  EXPECT_EQ(w->windows, kWindows);
  EXPECT_EQ(w->south_fair, (std::vector<std::array<double, 2>>{{10, 20}, {40, 50}}));
  EXPECT_EQ(w->duty, (std::vector<double>{0.1, 0.2, 0.1, 0.1}));
  EXPECT_EQ(w->share, (std::vector<double>{0.6, 0.6, 1, 0.25}));
  EXPECT_EQ(w->price, (std::vector<std::optional<double>>{std::nullopt, std::nullopt, 5, std::nullopt}));
  EXPECT_EQ(w->uncapped, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(w->price_factor, (std::vector<double>{0.8, 0.8, 0.8, 2}));
  EXPECT_EQ(w->licence.fee, 10);
  EXPECT_EQ(w->monsoon.outbound, (std::array<double, 2>{100, 200}));
  EXPECT_EQ(w->monsoon.inbound, (Window{{300, 360}, std::array<double, 2>{0, 20}}));
  EXPECT_EQ(w->wind_wait, 3);
  EXPECT_EQ(w->bo_mai_share, 0.6);
  EXPECT_EQ(w->hold_factor, 0.5);
  EXPECT_EQ(w->sales_to, Mkt{1});
}

TEST(SeaWorld, UncappedPurchasesNeedAWholeShareAndAFixedPrice) {
  struct Case {
    const char* entry;
    double share;  // "boMai" › "share"
    bool ok;
  } cases[] = {
      {R"({"price": 5, "uncapped": true})", 1.0, true},
      {R"({"price": 5, "uncapped": true})", 0.6, false},
      {R"({"share": 0.99, "price": 5, "uncapped": true})", 1.0, false},
      {R"({"share": 1, "price": 0, "uncapped": true})", 1.0, false},
      {R"({"share": 1, "price": -2, "uncapped": true})", 1.0, false},
      {R"({"share": 1, "price": 1e400, "uncapped": true})", 1.0, false},
      {R"({"share": 1, "uncapped": true})", 1.0, false},
      {R"({"share": 0.5, "uncapped": false})", 1.0, true},
  };
  for (const Case& c : cases) {
    auto json = base();
    json["boMai"].as_object()["share"] = c.share;
    json["boMai"].as_object()["goods"] = boost::json::object{{"pepper", boost::json::parse(c.entry)}};
    auto w = sea_of(json);
    EXPECT_EQ(w.has_value(), c.ok) << c.entry << " " << c.share;
    if (!c.ok && !w) {
      EXPECT_EQ(w.error().message,
                "sea trade boMai pepper: uncapped purchase needs a whole share and a positive fixed price");
    }
  }
}

TEST(SeaWorld, Messages) {
  using Edit = void (*)(boost::json::object&);
  struct Case {
    const char* label;
    Edit edit;
    const char* message;
  } cases[] = {
      {"fine good", [](auto& j) { j["duty"].as_object()["fineGoods"] = boost::json::array{"silk", "tea"}; },
       "sea duty: no good tea"},
      {"duty before boMai",
       [](auto& j) {
         j["duty"].as_object()["fineGoods"] = boost::json::array{"tea"};
         j["boMai"].as_object()["goods"] = boost::json::object{{"tea", 1}};
       },
       "sea duty: no good tea"},
      // Keys that are array indexes come first.
      {"boMai good", [](auto& j) { j["boMai"].as_object()["goods"] = boost::json::object{{"zz", 1}, {"7", 1}}; },
       "sea trade boMai: no good 7"},
      {"boMai entry",
       [](auto& j) { j["boMai"].as_object()["goods"] = boost::json::object{{"silk", {{"share", "x"}}}}; },
       "sea trade boMai silk: invalid type: string \"x\", expected f64"},
      {"boMai entry too long",
       [](auto& j) { j["boMai"].as_object()["goods"] = boost::json::object{{"silk", {1, 2, false, 3, 4}}}; },
       "sea trade boMai silk: invalid length 5, expected fewer elements in array"},
      {"port", [](auto& j) { j["ports"].as_array()[0].as_object()["id"] = "q"; }, "sea trade port: no market q"},
      {"outbound", [](auto& j) { j["ports"].as_array()[0].as_object()["outbound"] = boost::json::array{"A", "q"}; },
       "sea trade licence: no market q"},
      {"date", [](auto& j) { j["ports"].as_array()[1].as_object()["allOutboundFrom"] = "1430-13-1"; },
       "history: bad date 1430-13-1"},
      {"state sales", [](auto& j) { j["stateSales"].as_object()["to"] = "q"; }, "state sales: no market q"},
      {"ports before state sales",
       [](auto& j) {
         j["stateSales"].as_object()["to"] = "q";
         j["ports"].as_array()[0].as_object()["id"] = "r";
       },
       "sea trade port: no market r"},
  };
  for (const Case& c : cases) {
    auto json = base();
    c.edit(json);
    auto w = sea_of(json);
    ASSERT_FALSE(w) << c.label;
    EXPECT_EQ(w.error().message, c.message) << c.label;
  }

  // Every place reached by sea needs a voyage from a port that sails to all of them;
  // the place over the border does not.
  auto missing = kVoyages;
  missing.erase({Mkt{2}, Mkt{5}});
  auto w = sea_of(base(), missing);
  ASSERT_FALSE(w);
  EXPECT_EQ(w.error().message, "sea trade port p2: missing voyage to C");
}

}  // namespace t_world_sea