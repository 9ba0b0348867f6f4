#include <gtest/gtest.h>

#include <limits>

#include "settings/engine.hpp"
#include "world/paths.hpp"
#include "world/routes.hpp"

namespace t_world_news {

using sim::ids::Circuit;
using sim::ids::Mkt;
using sim::world::Mode;
using sim::world::Route;
using sim::world::paths::NewsTables;
namespace build = sim::world::build;

constexpr double kInf = std::numeric_limits<double>::infinity();

Route route(std::uint16_t a, std::uint16_t b, Mode mode, double km, std::array<double, 2> light = {1, 1},
            std::uint8_t voyage = 0) {
  Route r;
  r.a = Mkt{a};
  r.b = Mkt{b};
  r.mode = mode;
  r.km = km;
  r.light_days = light;
  r.laden_days = light;
  r.voyage = voyage;
  r.mask = 15;
  return r;
}

// One li is half a km; the post covers 100 li a day, the urgent post 200, a light
// traveller 100 on land and 200 at sea.
sim::settings::engine::Core news_core(std::uint8_t reach) {
  sim::settings::engine::Core c;
  c.freight.li_km = 0.5;
  c.news.post = 100;
  c.news.urgent_post = 200;
  c.news.reach = reach;
  c.travel.light = 100;
  c.travel.sea = 200;
  return c;
}

NewsTables news_of(const sim::settings::engine::Core& c, std::size_t grid, std::size_t realm,
                   const std::vector<Circuit>& circuits, const std::vector<Route>& routes) {
  auto links = build::route_links(routes, grid);
  if (!links) ADD_FAILURE() << links.error().message;
  return NewsTables::build(c, grid, realm, circuits, routes, links->starts, links->links);
}

// The network of the path table tests with lengths: realm markets 0-3 in circuits
// 0, 0, 1, 2; places abroad 4 (by road and by voyage) and 5 (by voyage only).
const std::vector<Route> kRoutes = {
    route(0, 1, Mode::road, 100),
    route(1, 2, Mode::road, 100),
    route(0, 2, Mode::river, 50, {0.5, 4}),
    route(2, 3, Mode::sea, 300),
    route(3, 4, Mode::sea, 1000, {10, 10}, 1),
    route(1, 4, Mode::road, 10),
    route(3, 4, Mode::road, 10),
    route(3, 5, Mode::sea, 500, {5, 5}, 1),
};
const std::vector<Circuit> kCircuits = {Circuit{0}, Circuit{0}, Circuit{1}, Circuit{2}};

TEST(News, CarriersDaysBetweenGridPlaces) {
  const NewsTables n = news_of(news_core(1), 6, 4, kCircuits, kRoutes);
  const auto at = [](std::size_t f, std::size_t t) { return f * 6 + t; };
  struct Case {
    std::size_t from, to;
    double post, urgent, traveller;
  } cases[] = {
      {0, 0, 0, 0, 0},
      {0, 1, 2, 1, 2},
      {0, 2, 1, 0.5, 0.5},  // downstream the boat beats walking
      {2, 0, 1, 0.5, 1},    // upstream it does not
      {0, 3, 7, 3.5, 3.5},
      {3, 0, 7, 3.5, 4},
      {1, 2, 2, 1, 2},
      {1, 3, 8, 4, 5},      // not over place 4, though two short roads join 1 and 3 there
      {0, 4, 2.2, 1.1, 2.2},
      {4, 3, 0.2, 0.1, 0.2},  // the road, never the voyage
      {4, 0, 2.2, 1.1, 2.2},
      {0, 5, kInf, kInf, kInf},  // reached only by voyage
      {5, 3, kInf, kInf, kInf},
      {5, 5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(n.post[at(c.from, c.to)], c.post) << c.from << "→" << c.to;
    EXPECT_DOUBLE_EQ(n.urgent[at(c.from, c.to)], c.urgent) << c.from << "→" << c.to;
    EXPECT_DOUBLE_EQ(n.traveller[at(c.from, c.to)], c.traveller) << c.from << "→" << c.to;
  }
}

TEST(News, PostWithinReachOfCircuits) {
  const auto at = [](std::size_t f, std::size_t t) { return f * 6 + t; };
  // Circuits 0 and 1 touch (routes 1-2 and 0-2), 1 and 2 touch (2-3); 0 and 2 are two
  // steps apart.
  const NewsTables one = news_of(news_core(1), 6, 4, kCircuits, kRoutes);
  EXPECT_EQ(one.post_in_reach[at(0, 2)], 1);
  EXPECT_EQ(one.post_in_reach[at(2, 3)], 6);
  EXPECT_EQ(one.post_in_reach[at(1, 1)], 0);
  EXPECT_EQ(one.post_in_reach[at(0, 3)], kInf);
  EXPECT_EQ(one.post_in_reach[at(3, 1)], kInf);
  EXPECT_EQ(one.post_in_reach[at(4, 3)], kInf);  // places abroad are outside every circuit
  EXPECT_EQ(one.post_in_reach[at(4, 4)], kInf);
  EXPECT_EQ(one.horizon, 6);

  const NewsTables none = news_of(news_core(0), 6, 4, kCircuits, kRoutes);
  EXPECT_EQ(none.post_in_reach[at(0, 1)], 2);
  EXPECT_EQ(none.post_in_reach[at(0, 2)], kInf);
  EXPECT_EQ(none.horizon, 2);

  const NewsTables two = news_of(news_core(2), 6, 4, kCircuits, kRoutes);
  EXPECT_EQ(two.post_in_reach[at(1, 3)], 8);
  EXPECT_EQ(two.horizon, 8);

  // The longest post within one step, 2 to 3, is 600 li: a fraction of a day over
  // rounds up, a billionth or less does not.
  auto c = news_core(1);
  const std::pair<double, std::int32_t> cases[] = {{6.0, 6}, {7.5, 8}, {6 + 5e-10, 6}, {6 + 2e-9, 7}};
  for (auto [days, horizon] : cases) {
    c.news.post = 600 / days;
    EXPECT_EQ(news_of(c, 6, 4, kCircuits, kRoutes).horizon, horizon) << days;
  }
}

TEST(News, CircuitsJoinedOnlyAbroadAreNotNeighbours) {
  // 0 (circuit 0) and 1 (circuit 1) meet through place abroad 3 and, the long way,
  // through 2 (circuit 2).
  const std::vector<Route> routes = {route(0, 3, Mode::road, 10), route(3, 1, Mode::road, 10),
                                     route(0, 2, Mode::road, 100), route(2, 1, Mode::road, 100)};
  const std::vector<Circuit> circuits = {Circuit{0}, Circuit{1}, Circuit{2}};
  const NewsTables n = news_of(news_core(1), 4, 3, circuits, routes);
  EXPECT_EQ(n.post[0 * 4 + 1], 4);
  EXPECT_EQ(n.post_in_reach[0 * 4 + 1], kInf);
  EXPECT_EQ(n.post_in_reach[0 * 4 + 2], 2);
  EXPECT_EQ(news_of(news_core(2), 4, 3, circuits, routes).post_in_reach[0 * 4 + 1], 4);
}

TEST(News, AnImprovementMustExceedABillionthOfADay) {
  auto c = news_core(1);
  c.freight.li_km = 1;
  c.news.post = 1;
  // Via 1 the post takes 2 days and arrives first; via 2 it would take 2 - gain.
  for (double gain : {5e-10, 2e-9}) {
    const std::vector<Route> routes = {route(0, 1, Mode::road, 1), route(1, 3, Mode::road, 1),
                                       route(0, 2, Mode::road, 1.5), route(2, 3, Mode::road, 0.5 - gain)};
    const NewsTables n = news_of(c, 4, 4, {Circuit{0}, Circuit{0}, Circuit{0}, Circuit{0}}, routes);
    EXPECT_EQ(n.post[3], gain < 1e-9 ? 2.0 : 1.5 + (0.5 - gain)) << gain;
  }
}

TEST(News, NoRealmMarketsNoCircuits) {
  const NewsTables n = news_of(news_core(1), 2, 0, {}, {route(0, 1, Mode::road, 10)});
  EXPECT_EQ(n.post, (std::vector<double>{0, 0.2, 0.2, 0}));
  EXPECT_EQ(n.post_in_reach, (std::vector<double>(4, kInf)));
  EXPECT_EQ(n.horizon, 0);
}

}  // namespace t_world_news