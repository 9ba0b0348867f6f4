// Reckoning a way: days on an edge through the gorge and the monsoon, the daoluo boats'
// window, wait, charge and freight, a path's days, freight and room.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "../least_world.hpp"
#include "derived.hpp"
#include "movement.hpp"
#include "movement/travel.hpp"
#include "movement/travel_rec.hpp"
#include "on_road.hpp"
#include "state.hpp"

namespace t_travel {

using sim::ids::Edge;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::movement::Load;
using sim::world::Mode;

constexpr Edge kRoad{0}, kCanal{1}, kGorge{2}, kCoast{3}, kOpenSea{4}, kBack{5};
constexpr Mkt kA{0}, kB{1}, kC{2};

sim::world::Route route(Mkt a, Mkt b, Mode mode, std::array<double, 2> laden, double km,
                        std::array<double, 2> freight, std::uint8_t mask) {
  sim::world::Route r;
  r.a = a;
  r.b = b;
  r.mode = mode;
  r.laden_days = laden;
  r.light_days = {laden[0] / 2, laden[1] / 2};
  r.km = km;
  r.freight = freight;
  r.mask = mask;
  return r;
}

// Markets A, B, C at latitudes 30, 35, 25. A road A–B, a canal B–C, a gorge A–C running
// down to C, a coastal lane A–B, an open-sea lane B–C and a canal C–A. Good 0 weighs 2 jin
// and is no grain; good 1 is a grain of 1 jin.
struct Travel : ::testing::Test {
  sim::world::World world = [] {
    sim::world::World w = sim::testing::least_world();
    w.routes = {route(kA, kB, Mode::road, {2, 3}, 100, {0.1, 0.2}, sim::world::kCart),
                route(kB, kC, Mode::canal, {4, 5}, 200, {0.05, 0.08}, sim::world::kBoat),
                route(kA, kC, Mode::river, {6, 9}, 300, {0.02, 0.09}, sim::world::kBoat),
                route(kA, kB, Mode::sea, {10, 10}, 400, {0.01, 0.01}, sim::world::kShip),
                route(kB, kC, Mode::sea, {20, 20}, 900, {0.01, 0.01}, sim::world::kShip),
                route(kC, kA, Mode::canal, {1, 1}, 50, {0.03, 0.03}, sim::world::kBoat)};
    w.routes[2].water = "gorge";
    w.routes[2].down = 1;
    w.routes[4].voyage = 1;
    w.lat = {30, 35, 25};
    w.goods[0].weight_jin = 2;
    w.goods[1].weight_jin = 1;
    w.goods[1].grain = true;
    w.settings.roads.monsoon = std::vector<std::array<double, 2>>{{100, 200}};
    w.settings.roads.against_wind = 0.5;
    w.travel.daoluo = sim::movement::Daoluo{{{kCanal, kB}, {kBack, kC}}, 0.02, 3, 0.5, 60, 300};
    return w;
  }();
  sim::state::State state = sim::state::State::make(world, 3);

  // Ten units of good 0 (20 jin) and ten of the grain (10 jin).
  const std::vector<Load> mixed{{Good{0}, 10'000'000}, {Good{1}, 10'000'000}};
  const std::vector<Load> grain{{Good{1}, 10'000'000}};
};

TEST_F(Travel, TheGorgeWaitsUpstreamForTheFirstOpenMonthAndDownstreamAFixedDay) {
  struct Case {
    const char* name;
    std::int32_t day;
    Mkt start;
    double days;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"an open month", 10, kC, 9},
      {"a closed month, downstream", 130, kA, 6 + 1},
      {"a closed month, upstream, waits for month 9", 130, kC, 9 + (240 - 130)},
      {"the last closed day", 239, kC, 9 + 1},
      {"the first open day", 240, kC, 9},
      {"a closed month of a later year", 360 + 125, kC, 9 + (600 - 485)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sim::movement::wind_days(world, c.day, kGorge, c.start, true), c.days);
  }
  world.settings.settings.travel.gorge.closed_up = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(sim::movement::wind_days(world, 10, kGorge, kC, true), inf)
      << "a gorge closed all year never opens upstream";
  EXPECT_EQ(sim::movement::wind_days(world, 10, kGorge, kA, false), 3 + 1);
}

TEST_F(Travel, SailingAgainstTheMonsoonTakesLongerOnCoastalLanesOnly) {
  struct Case {
    const char* name;
    std::int32_t day;
    Edge edge;
    Mkt start;
    double days;
  };
  const Case cases[] = {
      {"in the window, northward", 150, kCoast, kA, 15},
      {"in the window, southward", 150, kCoast, kB, 10},
      {"out of the window, southward", 20, kCoast, kB, 15},
      {"out of the window, northward", 20, kCoast, kA, 10},
      {"the window's last day, a year on", 360 + 200, kCoast, kA, 15},
      {"the open sea keeps no monsoon", 150, kOpenSea, kC, 20},
      {"a road keeps none", 150, kRoad, kA, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sim::movement::wind_days(world, c.day, c.edge, c.start, true), c.days);
  }
  world.settings.roads.monsoon.reset();
  EXPECT_EQ(sim::movement::wind_days(world, 150, kCoast, kA, true), 10);
}

TEST_F(Travel, TheDaoluoAppliesWithinItsHalfOpenWindowOnTheHistoryDay) {
  using sim::movement::daoluo_applies;
  EXPECT_FALSE(daoluo_applies(world, 59, kCanal, kB));
  EXPECT_TRUE(daoluo_applies(world, 60, kCanal, kB));
  EXPECT_TRUE(daoluo_applies(world, 299, kCanal, kB));
  EXPECT_FALSE(daoluo_applies(world, 300, kCanal, kB));
  EXPECT_FALSE(daoluo_applies(world, 100, kCanal, kC)) << "down the canal the other way";

  auto days = [&] { return sim::movement::leg_days_carrying(world, state, kCanal, kB, mixed, true); };
  state.day = 100;
  EXPECT_EQ(days(), 4 + 3);
  EXPECT_EQ(sim::movement::leg_days_carrying(world, state, kCanal, kB, mixed, false), 4);
  EXPECT_EQ(sim::movement::leg_days_carrying(world, state, kCanal, kB, grain, true), 4)
      << "grain does not ride the boats";
  state.ending.free_play = 1;
  EXPECT_EQ(days(), 4) << "in free play the history day is 0";
  state.ending.going_on = 1;
  EXPECT_EQ(days(), 4 + 3) << "gone on past the end, the day counts again";
  world.travel.daoluo.reset();
  EXPECT_EQ(days(), 4);
}

TEST_F(Travel, APathWaitsOnceForARunOfDaoluoLegsReckonedOnTheDayEachBegins) {
  const std::vector<Edge> path{kRoad, kCanal, kBack};  // A → B → C → A
  // Laden: 2 + 4 + 1 days, and one wait of 3 where the boats begin.
  state.day = 100;
  auto t = sim::movement::trip_days(world, state, path, kA, mixed);
  EXPECT_EQ(t.total, 2 + 4 + 1 + 3);
  EXPECT_EQ(t.last, 1);
  EXPECT_EQ(sim::movement::trip_days(world, state, path, kA, grain).total, 7);
  EXPECT_EQ(sim::movement::trip_days(world, state, path, kA, {}).total, 1 + 2 + 0.5)
      << "no cargo: light days, no wait";
  // The canal is reached two days on: within the window on day 297, past it on day 298
  // (and so is the leg after it).
  state.day = 295;
  EXPECT_EQ(sim::movement::trip_days(world, state, path, kA, mixed).total, 10);
  state.day = 298;
  EXPECT_EQ(sim::movement::trip_days(world, state, path, kA, mixed).total, 7);
}

TEST_F(Travel, DaoluoFreightPaysTheBoatsForTheSharedWeightAndFreightForTheRest) {
  const std::vector<Edge> path{kRoad, kCanal};
  const double hundreds_of_li = 200 / (world.settings.settings.freight.li_km * 100);
  auto legs = sim::movement::freight_legs_by(world, 100, path, kA, 30, 2, mixed, false);
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_EQ(legs[0], (sim::movement::FreightLeg{0.1 * 30 * 2, 0, kA}));
  EXPECT_EQ(legs[1].market, kB);
  EXPECT_DOUBLE_EQ(legs[1].daoluo, 20 * 0.5 * 0.02 * hundreds_of_li);
  EXPECT_DOUBLE_EQ(legs[1].freight, 0.05 * (30 - 10) * 2);

  struct Case {
    const char* name;
    std::int32_t day;
    bool ignore;
    std::vector<Load> cargo;
    double jin;
    double share;
    double freight;
    double charge;
  };
  const Case cases[] = {
      {"outside the window", 300, false, mixed, 30, 0.5, 0.05 * 30, 0},
      {"the boats ignored", 100, true, mixed, 30, 0.5, 0.05 * 30, 0},
      {"grain only", 100, false, grain, 10, 0.5, 0.05 * 10, 0},
      {"share 1 of goods that are no grain", 100, false, {{Good{0}, 10'000'000}}, 20, 1, 0,
       20 * 0.02 * hundreds_of_li},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.travel.daoluo->share = c.share;
    auto l = sim::movement::freight_legs_by(world, c.day, {&path[1], 1}, kB, c.jin, 1, c.cargo, c.ignore);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_DOUBLE_EQ(l[0].freight, c.freight);
    EXPECT_DOUBLE_EQ(l[0].daoluo, c.charge);
  }
}

TEST_F(Travel, FreightPerJinRoomAndWeightAlongAPath) {
  const std::vector<Edge> path{kRoad, kCanal};
  EXPECT_DOUBLE_EQ(sim::movement::path_freight_per_jin(world.routes, path, kA), 0.1 + 0.05);
  const std::vector<Edge> back{kCanal, kRoad};
  EXPECT_DOUBLE_EQ(sim::movement::path_freight_per_jin(world.routes, back, kC), 0.08 + 0.2);

  const double boat = world.settings.settings.transport.boat.capacity_jin;
  const double cart = world.settings.settings.transport.cart.capacity_jin;
  const double ship = world.settings.settings.transport.ship.capacity_jin;
  const std::array<double, 4> units{1, 2, 3, 0};
  EXPECT_EQ(sim::movement::capacity_on_path(world, units, path), 2 * cart) << "the carts' road limits";
  EXPECT_EQ(sim::movement::capacity_on_path(world, units, {}), boat + 2 * cart + 3 * ship)
      << "no path, no limit: everything carries";
  const std::array<double, 4> unknown{std::nan(""), 2, 0, 0};
  EXPECT_EQ(sim::movement::capacity_on_path(world, unknown, {&path[0], 1}), 2 * cart);
  EXPECT_TRUE(std::isnan(sim::movement::capacity_on_path(world, unknown, path)));

  const std::vector<Load> owed{{Good{0}, 10'000'000}, {Good{1}, -4'000'000}};
  EXPECT_EQ(sim::movement::cargo_jin(world, owed), 20 - 4) << "every line counts, whatever its sign";
}

TEST_F(Travel, ChoosingAWayAndWhatTheBoatsSave) {
  sim::testing::lay_paths(world);
  sim::derived::Derived derived = sim::derived::Derived::rebuild(world, state);
  state.day = 100;
  auto single = sim::movement::path_for(world, state, derived, kA, kB, sim::world::kShip, true,
                                        true, kCoast, std::nullopt);
  EXPECT_EQ(single.edges, std::vector<Edge>{kCoast});
  EXPECT_TRUE(single.stored);
  auto fastest = sim::movement::path_for(world, state, derived, kB, kC, sim::world::kBoat, true,
                                         false, Edge{}, std::nullopt);
  EXPECT_EQ(fastest.edges, std::vector<Edge>{kCanal});
  EXPECT_FALSE(fastest.stored);

  auto way = sim::movement::own_boats_way(world, state, derived, kB, kC, sim::world::kBoat, true);
  EXPECT_TRUE(way.by_daoluo);
  EXPECT_EQ(way.first, kCanal);
  auto saving = sim::movement::own_boats_saving(world, state, derived, kB, kC, sim::world::kBoat,
                                                1, mixed);
  ASSERT_TRUE(saving);
  const double charge = 20 * 0.5 * 0.02 * (200 / (world.settings.settings.freight.li_km * 100));
  EXPECT_DOUBLE_EQ(saving->difference, (0.05 * 20 + charge) - 0.05 * 30);
  EXPECT_EQ(saving->wait, 3);
  EXPECT_FALSE(sim::movement::own_boats_saving(world, state, derived, kC, kB, sim::world::kBoat,
                                               1, mixed))
      << "down the canal the boats do not go";
}

}  // namespace t_travel
