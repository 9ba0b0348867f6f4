#include <gtest/gtest.h>

#include <cmath>

#include <boost/json.hpp>

#include "era/built.hpp"
#include "json/read.hpp"
#include "settings/engine.hpp"
#include "world/paths.hpp"
#include "world/routes.hpp"

namespace t_world_routes {

using sim::ids::Mkt;
using sim::world::Adj;
using sim::world::Mode;
using sim::world::Route;
namespace build = sim::world::build;

// Round figures: one li is half a km, so 150 km are 300 li and 3 hundred li.
sim::settings::engine::Core round_core() {
  sim::settings::engine::Core c;
  c.freight.li_km = 0.5;
  c.travel.cart = 30;
  c.travel.foot = 50;
  c.travel.sea = 100;
  c.travel.lock_wait = 1.5;
  c.travel.hazard = 7;
  c.travel.water = {{"he", {30, 40, 150}}, {"canal", {75, 100, 75}}, {"other", {50, 60, 75}}};
  c.freight.road = 1;
  c.freight.mountain = 3;
  c.freight.sea = 0.5;
  c.freight.upstream = 0.25;
  c.freight.downstream = 0.125;
  c.freight.level = 0.5;
  return c;
}

sim::era::RouteRow row(std::string a, std::string b, std::string mode, double km) {
  sim::era::RouteRow r;
  r.a = std::move(a);
  r.b = std::move(b);
  r.mode = std::move(mode);
  r.km = km;
  return r;
}

const std::map<std::string, Mkt> kMarkets = {{"x", Mkt{0}}, {"y", Mkt{1}}, {"z", Mkt{2}}};

TEST(Mode, ParsesOnlyTheExactNames) {
  EXPECT_EQ(Mode::parse("road"), Mode(Mode::road));
  EXPECT_EQ(Mode::parse("river"), Mode(Mode::river));
  EXPECT_EQ(Mode::parse("canal"), Mode(Mode::canal));
  EXPECT_EQ(Mode::parse("sea"), Mode(Mode::sea));
  for (const char* bad : {"Sea", "seas", " sea", "sea ", "", "cart"}) EXPECT_FALSE(Mode::parse(bad)) << bad;
}

TEST(Mode, ReadsFromANameOrASingleKeyObject) {
  // Each case reads the same from text and from a value in memory; the text reader
  // puts its position, the end of the value, after its message.
  const std::string four = "one of `road`, `river`, `canal`, `sea`";
  struct Case {
    std::string text;
    std::optional<Mode> mode;
    std::string message;
  } cases[] = {
      {R"("road")", Mode::road, ""},
      {R"("river")", Mode::river, ""},
      {R"("canal")", Mode::canal, ""},
      {R"("sea")", Mode::sea, ""},
      {R"({"canal": null})", Mode::canal, ""},
      {R"({"road": null})", Mode::road, ""},
      {R"("Canal")", {}, "unknown variant `Canal`, expected " + four},
      {R"("")", {}, "unknown variant ``, expected " + four},
      {R"({"cart": null})", {}, "unknown variant `cart`, expected " + four},
      {R"({"cart": 1})", {}, "unknown variant `cart`, expected " + four},
      {R"({"canal": 1})", {}, "invalid type: integer `1`, expected unit"},
      {R"({"canal": "x"})", {}, R"(invalid type: string "x", expected unit)"},
      {R"({"canal": {}})", {}, "invalid type: map, expected unit"},
      {R"({})", {}, "invalid value: map, expected map with a single key"},
      {R"({"road": null, "sea": null})", {}, "invalid value: map, expected map with a single key"},
      {R"({"cart": 1, "x": [2]})", {}, "invalid value: map, expected map with a single key"},
      {"3", {}, "invalid type: integer `3`, expected string or map"},
      {"null", {}, "invalid type: null, expected string or map"},
      {"true", {}, "invalid type: boolean `true`, expected string or map"},
      {R"(["canal"])", {}, "invalid type: sequence, expected string or map"},
  };
  for (const auto& c : cases) {
    auto text = sim::json::from_text<Mode>(c.text);
    auto value = sim::json::from_value<Mode>(boost::json::parse(c.text));
    if (c.mode) {
      ASSERT_TRUE(text) << c.text << ": " << text.error().message;
      ASSERT_TRUE(value) << c.text << ": " << value.error().message;
      EXPECT_EQ(*text, *c.mode) << c.text;
      EXPECT_EQ(*value, *c.mode) << c.text;
      continue;
    }
    ASSERT_FALSE(text) << c.text;
    ASSERT_FALSE(value) << c.text;
    EXPECT_EQ(text.error().message, fmt::format("{} at line 1 column {}", c.message, c.text.size()));
    EXPECT_EQ(value.error().message, c.message);
  }
  // A name given twice in the text is two members, though a value in memory keeps one.
  EXPECT_EQ(sim::json::from_text<Mode>(R"({"sea": null, "sea": null})").error().message,
            "invalid value: map, expected map with a single key at line 1 column 26");
  // Inside other values, as every reader is.
  auto list = sim::json::from_text<std::vector<Mode>>(R"(["sea", {"river": null}])");
  ASSERT_TRUE(list) << list.error().message;
  EXPECT_EQ(*list, (std::vector<Mode>{Mode::sea, Mode::river}));
}

TEST(RouteMask, OrsTheBitsOfEveryTransportListingTheName) {
  const sim::settings::engine::Core c;  // boat river/canal, cart road, ship sea, pack road/mountain
  EXPECT_EQ(build::route_mask(c, "road"), 2 | 8);
  EXPECT_EQ(build::route_mask(c, "river"), 1);
  EXPECT_EQ(build::route_mask(c, "canal"), 1);
  EXPECT_EQ(build::route_mask(c, "sea"), 4);
  EXPECT_EQ(build::route_mask(c, "mountain"), 8);
  EXPECT_EQ(build::route_mask(c, "Road"), 0);
}

TEST(EdgeTerms, DaysAndFreightByModeAndCurrent) {
  const auto c = round_core();
  struct Case {
    const char* label;
    Mode mode;
    bool mountain;
    std::optional<double> days;
    std::optional<double> locks;
    std::optional<std::string> water;
    std::int8_t down;
    std::array<double, 2> laden, light, freight;
  } cases[] = {
      {"road", Mode::road, false, {}, {2}, {}, 0, {10, 10}, {10, 10}, {3, 3}},
      {"mountain road", Mode::road, true, {}, {}, {}, 0, {6, 6}, {6, 6}, {9, 9}},
      {"sea", Mode::sea, false, {}, {4}, {}, 0, {3, 3}, {3, 3}, {1.5, 1.5}},
      // he: up 30, upEmpty 40, down 150 li a day; two locks add 3 days each way.
      {"downstream to b", Mode::river, false, {}, {2}, {"he"}, 1, {5, 13}, {5, 10.5}, {0.375, 0.75}},
      {"downstream to a", Mode::river, false, {}, {2}, {"he"}, -1, {13, 5}, {10.5, 5}, {0.75, 0.375}},
      {"level river", Mode::river, false, {}, {}, {"he"}, 0, {6, 6}, {4.75, 4.75}, {1.5, 1.5}},
      {"level canal water", Mode::canal, false, {}, {}, {"canal"}, 0, {4, 4}, {3, 3}, {1.5, 1.5}},
      {"canal mode, other water", Mode::canal, false, {}, {}, {}, 0, {5, 5}, {4.5, 4.5}, {1.5, 1.5}},
      {"unknown water", Mode::river, false, {}, {}, {"jiang"}, 0, {5, 5}, {4.5, 4.5}, {1.5, 1.5}},
      {"given days, mountain", Mode::road, true, {4}, {}, {}, 0, {4, 4}, {4, 4}, {3, 3}},
      {"given days, river, locks", Mode::river, false, {4}, {9}, {"he"}, -1, {4, 4}, {4, 4}, {0.75, 0.375}},
  };
  for (const Case& k : cases) {
    auto t = build::edge_terms(c, k.mode, k.mountain, k.days, k.locks, k.water, 150, k.down);
    for (int i = 0; i < 2; ++i) {
      EXPECT_DOUBLE_EQ(t.laden[i], k.laden[i]) << k.label << " laden " << i;
      EXPECT_DOUBLE_EQ(t.light[i], k.light[i]) << k.label << " light " << i;
      EXPECT_DOUBLE_EQ(t.freight[i], k.freight[i]) << k.label << " freight " << i;
    }
  }
  auto no_other = c;
  no_other.travel.water.erase("other");
  auto t = build::edge_terms(no_other, Mode::river, false, {}, {}, std::string("jiang"), 150, 0);
  EXPECT_TRUE(std::isnan(t.laden[0]) && std::isnan(t.light[1]));
}

TEST(Routes, BuildsRoutesAndPorts) {
  const auto c = round_core();
  auto river = row("x", "y", "river", 150);
  river.water = "gorge";
  river.down = "x";
  auto mountain = row("y", "z", "road", 150);
  mountain.terrain = "mountain";
  const std::vector<sim::era::RouteRow> rows = {river, mountain, row("z", "x", "sea", 150)};
  auto t = build::routes(c, rows, kMarkets, 4);
  ASSERT_TRUE(t) << t.error().message;
  ASSERT_EQ(t->routes.size(), 3u);
  const Route& r = t->routes[0];
  EXPECT_EQ(r.a, Mkt{0});
  EXPECT_EQ(r.b, Mkt{1});
  EXPECT_EQ(r.down, -1);
  EXPECT_EQ(r.water, std::optional<std::string>("gorge"));
  EXPECT_EQ(r.hazard, 7);  // a gorge is hazardous though it is not at sea
  EXPECT_EQ(r.mask, 1);
  EXPECT_EQ(r.mode, Mode(Mode::river));
  // No "gorge" speeds in these settings: the "other" record serves.
  EXPECT_DOUBLE_EQ(r.laden_days[0], 6);
  EXPECT_DOUBLE_EQ(r.laden_days[1], 4);
  EXPECT_DOUBLE_EQ(r.days, 5);
  EXPECT_TRUE(t->routes[1].mountain);
  EXPECT_EQ(t->routes[1].mask, 8);
  EXPECT_EQ(t->routes[1].hazard, 1);
  EXPECT_EQ(t->routes[2].hazard, 7);
  EXPECT_EQ(t->routes[2].voyage, 0);
  EXPECT_EQ(t->sea_ports, (std::vector<bool>{true, false, true, false}));

  auto none = build::routes(c, {}, kMarkets, 3);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->routes.empty());
  EXPECT_EQ(none->sea_ports, (std::vector<bool>{false, false, false}));
}

TEST(Routes, MessagesInTheOrderOfTheChecks) {
  const sim::settings::engine::Core c;
  using Mut = void (*)(sim::era::RouteRow&);
  struct Case {
    const char* label;
    Mut mutate;
    const char* message;
  } cases[] = {
      {"down names neither end", [](auto& r) { r.down = "q"; }, "route x\u2013y: its downstream end q is neither"},
      {"down before mode", [](auto& r) { r.down = "q", r.mode = "cart"; },
       "route x\u2013y: its downstream end q is neither"},
      {"no mode", [](auto& r) { r.mode = "Road"; }, "route x\u2013y: no mode Road"},
      {"mode before terrain", [](auto& r) { r.mode = "cart", r.terrain = "hill"; }, "route x\u2013y: no mode cart"},
      {"terrain other than mountain", [](auto& r) { r.terrain = "hill"; },
       "route x\u2013y: no terrain hill for a road route"},
      {"mountain on a river", [](auto& r) { r.mode = "river", r.terrain = "mountain"; },
       "route x\u2013y: no terrain mountain for a river route"},
      {"terrain before ends", [](auto& r) { r.b = "w", r.terrain = "hill"; },
       "route x\u2013w: no terrain hill for a road route"},
      {"unknown end a", [](auto& r) { r.a = "w"; }, "route to an unknown market"},
      {"unknown end b, down is b", [](auto& r) { r.b = "w", r.down = "w"; }, "route to an unknown market"},
  };
  for (const Case& k : cases) {
    auto r = row("x", "y", "road", 40);
    k.mutate(r);
    const std::vector<sim::era::RouteRow> rows = {row("x", "z", "road", 10), r};
    auto t = build::routes(c, rows, kMarkets, 3);
    ASSERT_FALSE(t) << k.label;
    EXPECT_EQ(t.error().message, k.message) << k.label;
  }

  // Transports decide what may go where.
  auto no_ship = c;
  no_ship.transport.ship.modes = {"ocean"};
  const std::vector<sim::era::RouteRow> sea = {row("x", "y", "sea", 40)};
  EXPECT_EQ(build::routes(no_ship, sea, kMarkets, 3).error().message, "route x\u2013y: no transport goes by it");
  auto unknown_and_shipless = sea;
  unknown_and_shipless[0].b = "w";
  EXPECT_EQ(build::routes(no_ship, unknown_and_shipless, kMarkets, 3).error().message,
            "route to an unknown market");
  auto no_mountain = c;
  no_mountain.transport.pack.modes = {"road"};
  auto m = row("x", "y", "road", 40);
  m.terrain = "mountain";
  EXPECT_EQ(build::routes(no_mountain, std::vector{m}, kMarkets, 3).error().message,
            "route x\u2013y: no transport goes by it");

  // Carts on a river without pack animals: refused once every row has been read, so
  // a later bad row speaks first.
  auto carts_float = c;
  carts_float.transport.cart.modes = {"road", "river"};
  const std::vector<sim::era::RouteRow> rivers = {row("x", "y", "river", 40)};
  EXPECT_EQ(build::routes(carts_float, rivers, kMarkets, 3).error().message,
            "a route carts may use and pack animals may not: the transport settings' modes");
  auto then_bad = rivers;
  then_bad.push_back(row("y", "z", "air", 40));
  EXPECT_EQ(build::routes(carts_float, then_bad, kMarkets, 3).error().message, "route y\u2013z: no mode air");
}

Route plain(std::uint16_t a, std::uint16_t b) {
  Route r;
  r.a = Mkt{a};
  r.b = Mkt{b};
  r.laden_days = {1, 1};
  r.light_days = {1, 1};
  r.freight = {1, 1};
  r.mask = 10;
  return r;
}

TEST(RouteLinks, TwoPerRouteGroupedByMarketInRouteOrder) {
  const std::vector<Route> routes = {plain(2, 0), plain(0, 1), plain(1, 1), plain(0, 2)};
  auto l = build::route_links(routes, 4);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->starts, (std::vector<std::uint32_t>{0, 3, 6, 8, 8}));
  EXPECT_EQ(l->links, (std::vector<Adj>{{0, Mkt{2}}, {1, Mkt{1}}, {3, Mkt{2}},  // market 0
                                        {1, Mkt{0}}, {2, Mkt{1}}, {2, Mkt{1}},  // market 1, its loop twice
                                        {0, Mkt{0}}, {3, Mkt{0}}}));             // market 2
  auto empty = build::route_links({}, 2);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->starts, (std::vector<std::uint32_t>{0, 0, 0}));
}

TEST(MountainRoad, BuildsANewNetworkAndLeavesTheOldOneAlone) {
  const auto c = round_core();
  // 0 – 1 by road, 2 unreachable; a county market hangs on 0.
  const std::vector<Route> routes = {plain(0, 1)};
  auto links = build::route_links(routes, 3);
  ASSERT_TRUE(links);
  auto paths = sim::world::paths::Paths::build(3, 3, routes, links->starts, links->links);
  paths.county_links.push_back({.linked = true, .market = 0, .route = 7, .mask = 10});
  EXPECT_TRUE(std::isinf(paths.days(8, 1, 2, true)));

  auto bad = sim::world::paths::with_mountain_road(c, routes, links->starts, links->links, paths, Mkt{1}, Mkt{3},
                                                   150);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "a mountain road to an unknown market");

  auto net = sim::world::paths::with_mountain_road(c, routes, links->starts, links->links, paths, Mkt{2},
                                                   Mkt{1}, 150);
  ASSERT_TRUE(net) << net.error().message;
  EXPECT_EQ(net->roads, std::vector{sim::ids::Edge{1}});
  ASSERT_EQ(net->routes.size(), 2u);
  const Route& r = net->routes[1];
  EXPECT_TRUE(r.mountain);
  EXPECT_EQ(r.mode, Mode(Mode::road));
  EXPECT_EQ(r.mask, 8);
  EXPECT_EQ(r.a, Mkt{2});
  EXPECT_EQ(r.b, Mkt{1});
  EXPECT_DOUBLE_EQ(r.days, 6);
  EXPECT_DOUBLE_EQ(r.light_days[1], 6);
  EXPECT_DOUBLE_EQ(r.freight[0], 9);
  EXPECT_FALSE(r.water);
  // The road's links follow each end's old ones.
  EXPECT_EQ(net->link_starts, (std::vector<std::uint32_t>{0, 1, 3, 4}));
  EXPECT_EQ(net->links, (std::vector<Adj>{{0, Mkt{1}}, {0, Mkt{0}}, {1, Mkt{2}}, {1, Mkt{1}}}));
  EXPECT_EQ(net->links, build::route_links(net->routes, 3)->links);
  EXPECT_DOUBLE_EQ(net->paths.days(8, 0, 2, true), 7);
  EXPECT_EQ(net->paths.county_links.size(), 1u);
  EXPECT_DOUBLE_EQ(net->paths.days(8, 3, 2, true), 7);
  // The old tables still answer for the old network.
  EXPECT_TRUE(std::isinf(paths.days(8, 1, 2, true)));

  // Two roads at once make the network that two roads one after the other make.
  const sim::world::paths::MountainRoad two[] = {{Mkt{2}, Mkt{1}, 150}, {Mkt{0}, Mkt{2}, 300}};
  auto both = sim::world::paths::with_mountain_roads(c, routes, links->starts, links->links, paths, two);
  ASSERT_TRUE(both);
  auto second = sim::world::paths::with_mountain_road(c, net->routes, net->link_starts, net->links, net->paths,
                                                      Mkt{0}, Mkt{2}, 300);
  ASSERT_TRUE(second);
  EXPECT_EQ(both->roads, (std::vector{sim::ids::Edge{1}, sim::ids::Edge{2}}));
  EXPECT_EQ(both->link_starts, second->link_starts);
  EXPECT_EQ(both->links, second->links);
  EXPECT_EQ(both->paths.first_edge(8, 0, 2, true), second->paths.first_edge(8, 0, 2, true));
  EXPECT_DOUBLE_EQ(both->paths.days(8, 0, 2, true), 7);
}

}  // namespace t_world_routes