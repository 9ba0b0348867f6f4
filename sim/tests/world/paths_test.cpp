#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

#include "world/paths.hpp"
#include "world/routes.hpp"

namespace t_world_paths {

using sim::ids::Edge;
using sim::ids::Mkt;
using sim::world::Route;
using sim::world::paths::CountyLink;
using sim::world::paths::Paths;
namespace build = sim::world::build;

constexpr double kInf = std::numeric_limits<double>::infinity();

Route route(std::uint16_t a, std::uint16_t b, std::uint8_t mask, std::array<double, 2> laden,
            std::array<double, 2> light, std::array<double, 2> freight, double hazard = 1) {
  Route r;
  r.a = Mkt{a};
  r.b = Mkt{b};
  r.mask = mask;
  r.laden_days = laden;
  r.light_days = light;
  r.freight = freight;
  r.hazard = hazard;
  return r;
}

Paths paths_of(std::size_t grid, std::size_t realm, const std::vector<Route>& routes, unsigned threads = 1) {
  auto links = build::route_links(routes, grid);
  if (!links) ADD_FAILURE() << links.error().message;
  return Paths::build(grid, realm, routes, links->starts, links->links, threads);
}

std::vector<Mkt> mkts(std::initializer_list<std::uint16_t> l) {
  std::vector<Mkt> out;
  for (auto m : l) out.push_back(Mkt{m});
  return out;
}
std::vector<Mkt> list(std::span<const Mkt> s) { return {s.begin(), s.end()}; }
std::optional<Edge> edge(std::uint32_t e) { return Edge{e}; }

// Realm markets 0-3, places abroad 4 and 5 (5 has no route).
//   e0 0-1 road, e1 1-2 road, e2 0-2 river (0 upstream of 2), e3 2-3 sea (hazardous),
//   e4 3-4 a cheap, slow sea lane, e5 1-4 road, e6 3-4 road.
// Masks: road 10 (cart, pack), river 1 (boat), sea 4 (ship).
class SmallGraph : public ::testing::Test {
 protected:
  std::vector<Route> routes = {
      route(0, 1, 10, {2, 2}, {1, 1}, {1, 1}),
      route(1, 2, 10, {2, 2}, {1, 1}, {1, 1}),
      route(0, 2, 1, {1, 5}, {0.5, 4}, {3, 3}),
      route(2, 3, 4, {3, 3}, {3, 3}, {0.5, 0.5}, 7),
      route(3, 4, 4, {10, 10}, {10, 10}, {0.01, 0.01}),
      route(1, 4, 10, {1, 1}, {1, 1}, {0.1, 0.1}),
      route(3, 4, 10, {1, 1}, {1, 1}, {0.1, 0.1}),
  };
  Paths p = paths_of(6, 4, routes);
};

TEST_F(SmallGraph, LadenTableByFreightThenDays) {
  // Carts: 0 reaches 1, 2 and, over 1, the place abroad 4; 3 lies beyond 4, which no
  // way passes through.
  EXPECT_EQ(p.freight(2, 0, 1), 1);
  EXPECT_EQ(p.days(2, 0, 2, true), 4);
  EXPECT_EQ(p.freight(2, 0, 2), 2);
  EXPECT_EQ(p.risk(2, 0, 2), 4);
  EXPECT_DOUBLE_EQ(p.freight(2, 0, 4), 1.1);
  EXPECT_EQ(p.first_edge(2, 0, 4, true), edge(0));
  EXPECT_EQ(p.days(2, 0, 3, true), kInf);
  EXPECT_EQ(p.freight(2, 0, 3), kInf);
  EXPECT_EQ(p.first_edge(2, 0, 3, true), std::nullopt);
  EXPECT_DOUBLE_EQ(p.freight(2, 1, 4), 0.1);
  EXPECT_DOUBLE_EQ(p.freight(2, 4, 3), 0.1);
  EXPECT_EQ(p.days(2, 1, 3, true), kInf);
  // A way may start abroad.
  EXPECT_EQ(p.days(2, 4, 2, true), 3);
  EXPECT_EQ(p.first_edge(2, 4, 2, true), edge(5));
  // Diagonal and the place without routes.
  EXPECT_EQ(p.days(2, 3, 3, true), 0);
  EXPECT_EQ(p.first_edge(2, 3, 3, true), std::nullopt);
  EXPECT_EQ(p.days(15, 0, 5, true), kInf);
  EXPECT_EQ(p.first_edge(15, 5, 0, false), std::nullopt);

  // Ships and pack animals: the cheap lane from 1 over 4 to 3 is closed, the sea
  // leg from 2 carries the hazard.
  EXPECT_EQ(p.freight(12, 1, 3), 1.5);
  EXPECT_EQ(p.days(12, 1, 3, true), 5);
  EXPECT_EQ(p.risk(12, 1, 3), 2 + 3 * 7);
  EXPECT_EQ(p.first_edge(12, 1, 3, true), edge(1));
  // From abroad the slow sea lane is the cheapest, the road the fastest.
  EXPECT_DOUBLE_EQ(p.freight(12, 4, 3), 0.01);
  EXPECT_EQ(p.days(12, 4, 3, true), 10);
  EXPECT_EQ(p.fastest_laden(12, 4, 3), 1);
  EXPECT_EQ(p.first_edge(12, 4, 3, true), edge(4));
  EXPECT_EQ(p.fastest_first_edge(12, 4, 3, true), edge(6));
  EXPECT_TRUE(p.has_laden_alternative(12, 4, 3));
}

TEST_F(SmallGraph, LightAndFastestWays) {
  // Boats and carts: the river is quick, the roads cheap.
  EXPECT_EQ(p.freight(3, 0, 2), 2);
  EXPECT_EQ(p.first_edge(3, 0, 2, true), edge(0));
  EXPECT_EQ(p.fastest_laden(3, 0, 2), 1);
  EXPECT_EQ(p.fastest_first_edge(3, 0, 2, true), edge(2));
  EXPECT_EQ(p.days(3, 0, 2, false), 0.5);
  EXPECT_EQ(p.first_edge(3, 0, 2, false), edge(2));
  EXPECT_EQ(p.fastest_first_edge(3, 0, 2, false), edge(2));
  EXPECT_EQ(p.table(3, false).freight[0 * 6 + 2], 3);  // the light way's own freight
  // Against the current the river is slower than the roads.
  EXPECT_EQ(p.fastest_laden(3, 2, 0), 4);
  EXPECT_EQ(p.fastest_first_edge(3, 2, 0, true), edge(1));
  EXPECT_EQ(p.days(3, 2, 0, false), 2);

  EXPECT_EQ(p.path_edges(3, 0, 2, true, routes), (std::vector<Edge>{Edge{0}, Edge{1}}));
  EXPECT_EQ(p.fastest_path_edges(3, 0, 2, true, routes), (std::vector<Edge>{Edge{2}}));
  EXPECT_EQ(p.path_edges(12, 4, 2, true, routes), (std::vector<Edge>{Edge{4}, Edge{3}}));
  EXPECT_TRUE(p.path_edges(12, 0, 5, true, routes).empty());
  EXPECT_TRUE(p.path_edges(12, 2, 2, true, routes).empty());
}

TEST_F(SmallGraph, AlternativeBytesFollowTheCheapestWay) {
  EXPECT_TRUE(p.has_laden_alternative(3, 0, 2));   // the fastest way leaves at once
  EXPECT_FALSE(p.has_laden_alternative(3, 1, 2));
  EXPECT_FALSE(p.has_laden_alternative(3, 2, 0));
  EXPECT_FALSE(p.has_laden_alternative(3, 0, 1));
  EXPECT_FALSE(p.has_laden_alternative(3, 0, 0));
  EXPECT_FALSE(p.has_laden_alternative(3, 0, 3));  // unreachable
  // Ships and packs from 0 to 3: cheapest 0-1-2-3 (f 2.5), fastest the same roads
  // and sea leg; from 4 the two part at once, and so do the ways of 1 and 2 to 4.
  EXPECT_FALSE(p.has_laden_alternative(12, 0, 3));
  EXPECT_EQ(p.first_edge(12, 2, 4, true), edge(3));
  EXPECT_EQ(p.fastest_first_edge(12, 2, 4, true), edge(1));
  EXPECT_TRUE(p.has_laden_alternative(12, 2, 4));
  // 0's cheapest way to 4 runs through 1, where the fastest way keeps to it.
  EXPECT_EQ(p.first_edge(12, 0, 4, true), edge(0));
  EXPECT_EQ(p.fastest_first_edge(12, 0, 4, true), edge(0));
  EXPECT_FALSE(p.has_laden_alternative(12, 0, 4));
}

TEST_F(SmallGraph, RealmLegsAndRealmStarts) {
  EXPECT_EQ(p.cross(2, 0, 4), 2);
  EXPECT_EQ(p.cross(2, 4, 2), 1);  // the first route leaves a place abroad
  EXPECT_EQ(p.cross(12, 4, 2), 1);
  EXPECT_EQ(p.cross(12, 1, 3), 2);
  EXPECT_EQ(p.cross(2, 0, 0), 0);
  EXPECT_EQ(list(p.realm_starts(12, 1, 3, routes)), mkts({1, 2}));
  EXPECT_EQ(list(p.realm_starts(12, 0, 4, routes)), mkts({0, 1}));
  EXPECT_EQ(list(p.realm_starts(12, 4, 2, routes)), mkts({3}));
  EXPECT_EQ(list(p.realm_starts(12, 0, 2, routes)), mkts({0, 1}));
  EXPECT_TRUE(p.realm_starts(12, 2, 2, routes).empty());
  EXPECT_TRUE(p.realm_starts(2, 0, 3, routes).empty());
  EXPECT_TRUE(p.realm_starts(12, 0, 5, routes).empty());
}

TEST_F(SmallGraph, NearestLists) {
  // Carts from 1: 0 and 2 tie at 2 days (index order), 3 is out of reach.
  EXPECT_EQ(list(p.nearest(2, 1)), mkts({0, 2}));
  EXPECT_EQ(list(p.nearest(2, 0)), mkts({1, 2}));
  EXPECT_EQ(list(p.nearest_empty(3, 2)), mkts({1, 0}));  // light: 1 day to 1, 2 days to 0
  EXPECT_EQ(list(p.nearest_by_freight(12, 3)), mkts({2, 1, 0}));
  EXPECT_EQ(list(p.nearest(12, 3)), mkts({2, 1, 0}));
  EXPECT_TRUE(p.nearest(15, 4).empty());  // places abroad have no list
  EXPECT_TRUE(p.nearest(15, 5).empty());
  EXPECT_TRUE(p.nearest(15, 6).empty());  // nor do county markets
  for (std::size_t m = 0; m < 4; ++m)
    for (Mkt n : p.nearest(15, m)) EXPECT_LT(n.i(), 4u);
}

TEST_F(SmallGraph, MasksWithPackAnimalsIgnoreCarts) {
  const std::pair<int, int> same[] = {{10, 8}, {11, 9}, {14, 12}, {15, 13}};
  for (auto [with, without] : same) {
    const auto w = static_cast<std::uint8_t>(with), wo = static_cast<std::uint8_t>(without);
    EXPECT_EQ(&p.table(w, true), &p.table(wo, true));
    EXPECT_EQ(&p.table(w, false), &p.table(wo, false));
  }
  // A route only carts may use is invisible to a mask that also has pack animals.
  const std::vector<Route> carts_only = {route(0, 1, 2, {1, 1}, {1, 1}, {1, 1})};
  const Paths q = paths_of(2, 2, carts_only);
  EXPECT_EQ(q.days(2, 0, 1, true), 1);
  EXPECT_EQ(q.days(3, 0, 1, true), 1);
  EXPECT_EQ(q.days(10, 0, 1, true), kInf);
  EXPECT_EQ(q.days(8, 0, 1, true), kInf);
  EXPECT_EQ(q.table(10, true).mask, 8);
}

// The tables are laid out in one block whose size is measured first; grids from none
// to a few places, with no way between them, all get whole tables of unreachable pairs.
TEST(PathsLayout, GridsWithoutWaysGetWholeTablesOfUnreachablePairs) {
  for (std::size_t grid : {0u, 1u, 2u, 7u}) {
    const Paths q = paths_of(grid, grid, {});
    ASSERT_EQ(q.tables.size(), 22u) << grid;
    for (const auto& t : q.tables) {
      EXPECT_EQ(t.days.size(), grid * grid) << grid;
      EXPECT_EQ(t.first.size(), grid * grid) << grid;
      EXPECT_EQ(t.risk.size(), t.laden ? grid * grid : 0u) << grid;
    }
    for (std::size_t a = 0; a < grid; ++a) {
      EXPECT_TRUE(q.nearest(13, a).empty()) << grid;
      for (std::size_t b = 0; b < grid; ++b) {
        EXPECT_EQ(q.days(13, a, b, true), a == b ? 0 : kInf) << grid << ": " << a << "-" << b;
        EXPECT_EQ(q.fastest_laden(1, a, b), a == b ? 0 : kInf) << grid << ": " << a << "-" << b;
        EXPECT_EQ(q.first_edge(4, a, b, false), std::nullopt) << grid << ": " << a << "-" << b;
      }
    }
  }
}

TEST(PathsDeathTest, MaskOutsideOneToFifteenStops) {
  const Paths q = paths_of(2, 2, {route(0, 1, 10, {1, 1}, {1, 1}, {1, 1})});
  EXPECT_DEATH((void)q.days(0, 0, 1, true), "a transport mask is 1\u201315: 0");
  EXPECT_DEATH((void)q.nearest(16, 0), "a transport mask is 1\u201315: 16");
}

TEST_F(SmallGraph, CountyMarketsHangOnTheirRoads) {
  // County places 6..9: two on market 1, one without a road, one for ships only.
  p.county_links = {
      CountyLink{true, 0.5, 0.25, 0.75, 0.3, 1, 0.2, 0.4, 0.6, 0.8, 7, 10},
      CountyLink{true, 1.5, 1.25, 1.25, 1.0, 1, 0.3, 0.5, 0.9, 1.1, 8, 10},
      CountyLink{},
      CountyLink{true, 1, 1, 1, 1, 0, 1, 1, 1, 1, 9, 4},
  };
  auto all = routes;
  all.push_back(route(1, 6, 10, {0.5, 0.75}, {0.25, 0.3}, {0.2, 0.4}));
  all.push_back(route(1, 7, 10, {1.5, 1.25}, {1.25, 1.0}, {0.3, 0.5}));
  all.push_back(route(0, 9, 4, {1, 1}, {1, 1}, {1, 1}));

  EXPECT_EQ(p.days(2, 6, 2, true), 0.75 + 2);
  EXPECT_EQ(p.days(2, 0, 6, false), 1 + 0.25);
  EXPECT_DOUBLE_EQ(p.freight(2, 6, 2), 0.4 + 1);
  EXPECT_DOUBLE_EQ(p.risk(2, 0, 6), 2 + 0.6);
  EXPECT_EQ(p.fastest_laden(2, 2, 7), 2 + 1.5);
  // Two county markets on one market: out of the first, into the second.
  EXPECT_EQ(p.days(2, 6, 7, true), 0.75 + 1.5);
  EXPECT_EQ(p.first_edge(2, 6, 7, true), edge(7));
  EXPECT_EQ(p.first_edge(2, 1, 7, true), edge(8));
  EXPECT_EQ(p.first_edge(2, 0, 7, true), edge(0));
  EXPECT_EQ(p.fastest_first_edge(2, 7, 0, true), edge(8));
  EXPECT_EQ(p.cross(2, 6, 2), 1);
  EXPECT_EQ(p.cross(2, 6, 7), 0);
  EXPECT_EQ(list(p.realm_starts(2, 0, 6, all)), mkts({0}));
  EXPECT_TRUE(p.realm_starts(2, 6, 1, all).empty());
  EXPECT_EQ(p.path_edges(2, 6, 2, true, all), (std::vector<Edge>{Edge{7}, Edge{1}}));
  EXPECT_EQ(p.path_edges(2, 0, 7, true, all), (std::vector<Edge>{Edge{0}, Edge{8}}));
  EXPECT_EQ(p.path_edges(2, 6, 7, true, all), (std::vector<Edge>{Edge{7}, Edge{8}}));
  EXPECT_TRUE(p.nearest(2, 6).empty());

  // Without a road, or with a road the mask can't use, a county market is out of reach.
  EXPECT_EQ(p.days(2, 8, 8, true), 0);
  EXPECT_EQ(p.days(2, 8, 0, true), kInf);
  EXPECT_EQ(p.first_edge(2, 0, 8, true), std::nullopt);
  EXPECT_EQ(p.days(2, 9, 0, true), kInf);
  EXPECT_EQ(p.days(2, 10, 0, true), kInf);  // no such county
  EXPECT_FALSE(p.has_laden_alternative(2, 9, 0));
  EXPECT_EQ(p.days(4, 9, 0, true), 1);
  EXPECT_EQ(p.first_edge(4, 9, 0, true), edge(9));
  EXPECT_EQ(p.days(4, 9, 3, false), 1 + kInf);
}

TEST(PathTies, EqualFreightFewerDaysThenFirstFound) {
  // The slow way to 3 is found first (its first leg is cheaper); the quick one of
  // equal freight replaces it.
  const Paths a = paths_of(4, 4,
                           {route(0, 1, 10, {10, 10}, {1, 1}, {0.5, 0.5}), route(1, 3, 10, {10, 10}, {1, 1}, {1.5, 1.5}),
                            route(0, 2, 10, {1, 1}, {1, 1}, {1, 1}), route(2, 3, 10, {1, 1}, {1, 1}, {1, 1})});
  EXPECT_EQ(a.first_edge(2, 0, 3, true), edge(2));
  EXPECT_EQ(a.days(2, 0, 3, true), 2);

  // Equal freight and days: the lower-index place is expanded first, whatever the
  // route order; between parallel routes the earlier route wins.
  const Paths b = paths_of(4, 4,
                           {route(0, 2, 10, {1, 1}, {1, 1}, {1, 1}), route(0, 1, 10, {1, 1}, {1, 1}, {1, 1}),
                            route(2, 3, 10, {1, 1}, {1, 1}, {1, 1}), route(1, 3, 10, {1, 1}, {1, 1}, {1, 1}),
                            route(1, 3, 10, {1, 1}, {1, 1}, {1, 1})});
  EXPECT_EQ(b.first_edge(2, 0, 3, true), edge(1));
  EXPECT_EQ(b.first_edge(2, 0, 3, false), edge(1));
  EXPECT_EQ(b.fastest_first_edge(2, 0, 3, true), edge(1));
  EXPECT_EQ(b.first_edge(2, 1, 3, true), edge(3));
  EXPECT_EQ(list(b.nearest(2, 0)), mkts({1, 2, 3}));
}

TEST(PathTies, LightWayMustGainMoreThanABillionthOfADay) {
  const std::pair<double, std::uint32_t> cases[] = {{5e-10, 0}, {2e-9, 2}};
  for (auto [gain, expect_first] : cases) {
    // Via 1 the light way takes 2 days and is found first; via 2 it takes 2 - gain.
    const Paths q = paths_of(4, 4,
                             {route(0, 1, 10, {1, 1}, {1, 1}, {1, 1}), route(1, 3, 10, {1, 1}, {1, 1}, {1, 1}),
                              route(0, 2, 10, {1, 1}, {1.5, 1.5}, {1, 1}),
                              route(2, 3, 10, {1, 1}, {0.5 - gain, 0.5 - gain}, {1, 1})});
    EXPECT_EQ(q.first_edge(2, 0, 3, false), edge(expect_first)) << gain;
    EXPECT_EQ(q.days(2, 0, 3, false), expect_first == 0 ? 2.0 : 1.5 + (0.5 - gain)) << gain;
  }
}

// A generated network: a grid of realm markets with roads, rivers and sea lanes, and
// a few places abroad, with awkward weights so that ties and detours occur.
std::vector<Route> generated(std::size_t side, std::size_t abroad, std::uint32_t seed) {
  std::uint32_t s = seed;
  auto next = [&] {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
  };
  std::vector<Route> out;
  const std::size_t realm = side * side;
  static constexpr std::uint8_t kMasks[] = {10, 10, 1, 4, 8};
  for (std::size_t y = 0; y < side; ++y)
    for (std::size_t x = 0; x < side; ++x) {
      const auto at = static_cast<std::uint16_t>(y * side + x);
      static constexpr std::pair<std::size_t, std::size_t> kSteps[] = {{1, 0}, {0, 1}, {1, 1}};
      for (auto [dx, dy] : kSteps) {
        if (x + dx >= side || y + dy >= side || next() % 4 == 0) continue;
        const auto to = static_cast<std::uint16_t>((y + dy) * side + x + dx);
        const double d1 = 1 + next() % 5, d2 = 1 + next() % 5, f = 0.5 * (1 + next() % 4);
        out.push_back(route(at, to, kMasks[next() % 5], {d1, d2}, {d1 / 2, d2}, {f, f + 0.5}, 1 + next() % 3));
      }
    }
  for (std::size_t i = 0; i < abroad; ++i)
    for (int k = 0; k < 3; ++k) {
      const auto from = static_cast<std::uint16_t>(next() % realm);
      out.push_back(route(from, static_cast<std::uint16_t>(realm + i), k == 0 ? 4 : 10, {3, 3}, {2, 2}, {0.1, 0.1}));
    }
  return out;
}

// Cheapest laden ways by brute force: relax every link from every place that may be
// left (a realm market or the source) until nothing changes, comparing (freight, days).
TEST(PathsReference, LadenAndLightTablesMatchARelaxationToFixpoint) {
  const std::size_t side = 5, realm = side * side, grid = realm + 3;
  const auto routes = generated(side, 3, 7);
  const Paths p = paths_of(grid, realm, routes);
  for (std::uint8_t mask : {1, 2, 3, 5, 8, 12, 13}) {
    for (std::size_t src = 0; src < grid; ++src) {
      std::vector<double> f(grid, kInf), d(grid, kInf), light(grid, kInf);
      f[src] = d[src] = light[src] = 0;
      for (bool changed = true; changed;) {
        changed = false;
        for (const Route& r : routes) {
          if (!(r.mask & mask)) continue;
          for (int lane = 0; lane < 2; ++lane) {
            const std::size_t u = lane ? r.b.i() : r.a.i(), v = lane ? r.a.i() : r.b.i();
            if (u >= realm && u != src) continue;
            const double nf = f[u] + r.freight[lane], nd = d[u] + r.laden_days[lane];
            if (nf < f[v] || (nf == f[v] && nd < d[v])) f[v] = nf, d[v] = nd, changed = true;
            if (light[u] + r.light_days[lane] < light[v]) light[v] = light[u] + r.light_days[lane], changed = true;
          }
        }
      }
      for (std::size_t to = 0; to < grid; ++to) {
        ASSERT_EQ(p.freight(mask, src, to), f[to]) << int(mask) << " " << src << "→" << to;
        ASSERT_EQ(p.days(mask, src, to, true), d[to]) << int(mask) << " " << src << "→" << to;
        ASSERT_EQ(p.days(mask, src, to, false), light[to]) << int(mask) << " " << src << "→" << to;
        // Following the first routes walks the chosen way and sums to its figures.
        auto way = p.path_edges(mask, src, to, true, routes);
        ASSERT_EQ(way.empty(), src == to || f[to] == kInf);
        double sum = 0;
        std::size_t at = src;
        for (Edge e : way) {
          const Route& r = routes[e.i()];
          sum += r.freight[r.lane_from(Mkt{static_cast<std::uint16_t>(at)})];
          at = r.other_end(Mkt{static_cast<std::uint16_t>(at)}).i();
        }
        if (!way.empty()) {
          ASSERT_EQ(sum, f[to]);
        }
      }
    }
  }
}

// Bitwise, so that infinities and NaNs compare and no tolerance hides a difference.
template <class T>
bool same(std::span<const T> a, std::span<const T> b) {
  // memcmp may not see the null pointer of an empty span.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}
template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
  return same(std::span<const T>(a), std::span<const T>(b));
}

bool same_tables(const Paths& a, const Paths& b) {
  if (a.tables.size() != b.tables.size()) return false;
  for (std::size_t i = 0; i < a.tables.size(); ++i) {
    const auto &x = a.tables[i], &y = b.tables[i];
    if (!same(x.days, y.days) || !same(x.freight, y.freight) || !same(x.risk, y.risk) || !same(x.first, y.first) ||
        !same(x.realm_legs, y.realm_legs))
      return false;
  }
  for (std::size_t s = 0; s < a.fastest.size(); ++s)
    if (!same(a.fastest[s].days, b.fastest[s].days) || !same(a.fastest[s].first, b.fastest[s].first) ||
        a.alternative[s] != b.alternative[s] || a.nearest_lists[s].items != b.nearest_lists[s].items ||
        a.nearest_lists[s].starts != b.nearest_lists[s].starts ||
        a.nearest_empty_lists[s].items != b.nearest_empty_lists[s].items ||
        a.nearest_empty_lists[s].starts != b.nearest_empty_lists[s].starts ||
        a.nearest_freight[s].items != b.nearest_freight[s].items ||
        a.nearest_freight[s].starts != b.nearest_freight[s].starts)
      return false;
  return true;
}

TEST(PathsThreads, TheThreadCountChangesNothing) {
  const auto routes = generated(7, 4, 11);
  const Paths one = paths_of(53, 49, routes, 1);
  for (unsigned t : {2u, 3u, 8u, 100u}) EXPECT_TRUE(same_tables(one, paths_of(53, 49, routes, t))) << t;
}

TEST(PathsThreads, RealmStartsAreFilledOnceUnderConcurrentFirstUse) {
  const auto routes = generated(6, 2, 3);
  const std::size_t grid = 38;
  const Paths expected = paths_of(grid, 36, routes);
  std::vector<std::vector<std::vector<Mkt>>> want(grid, std::vector<std::vector<Mkt>>(grid));
  for (std::size_t f = 0; f < grid; ++f)
    for (std::size_t t = 0; t < grid; ++t) want[f][t] = list(expected.realm_starts(13, f, t, routes));

  for (int round = 0; round < 3; ++round) {
    const Paths fresh = paths_of(grid, 36, routes);
    EXPECT_EQ(fresh.realm_starts_slots[10].peek(), nullptr);
    std::vector<std::thread> threads;
    std::vector<int> mismatches(8, 0);
    std::vector<const Mkt*> first_items(8, nullptr);
    for (int i = 0; i < 8; ++i)
      threads.emplace_back([&, i] {
        for (std::size_t k = 0; k < grid * grid; ++k) {
          const std::size_t cell = (k * 7 + static_cast<std::size_t>(i) * 13) % (grid * grid);
          auto got = fresh.realm_starts(13, cell / grid, cell % grid, routes);
          if (list(got) != want[cell / grid][cell % grid]) ++mismatches[i];
        }
        first_items[i] = fresh.realm_starts_slots[10].peek()->items.data();
      });
    for (auto& t : threads) t.join();
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(mismatches[i], 0);
      EXPECT_EQ(first_items[i], first_items[0]);  // one table, filled once
    }
    // Other slots stay unfilled; a copy keeps the filled one.
    EXPECT_EQ(fresh.realm_starts_slots[0].peek(), nullptr);
    const Paths copy = fresh;
    ASSERT_NE(copy.realm_starts_slots[10].peek(), nullptr);
    EXPECT_EQ(copy.realm_starts_slots[10].peek()->starts, fresh.realm_starts_slots[10].peek()->starts);
  }
}

}  // namespace t_world_paths