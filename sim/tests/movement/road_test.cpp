// A trip on the road, one road hour at a time: the rest of an hour carried onto the next
// edge, the edge's end within a hair, the tick, arrival, a lost way and the daoluo wait.
#include <gtest/gtest.h>

#include <vector>

#include "../least_world.hpp"
#include "movement.hpp"
#include "movement/travel_rec.hpp"
#include "on_road.hpp"
#include "run/venture_itinerary.hpp"
#include "state.hpp"

namespace t_road_step {

using sim::ids::Edge;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::movement::Load;
using sim::movement::Trip;

constexpr double kHour = 1.0 / 6.0;
constexpr Edge kRoad{0}, kCanal{1}, kBack{2};
constexpr Mkt kA{0}, kB{1}, kC{2};

// A road A–B of 2 days, a canal B–C of 2 days up from B and a canal C–A of 1 day.
struct RoadStep : ::testing::Test {
  sim::world::World world = [] {
    sim::world::World w = sim::testing::least_world();
    w.routes.resize(3);
    auto lay = [&](Edge e, Mkt a, Mkt b, sim::world::Mode mode, double days, std::uint8_t mask) {
      sim::world::Route& r = w.routes[e.i()];
      r.a = a;
      r.b = b;
      r.mode = mode;
      r.laden_days = r.light_days = {days, days};
      r.mask = mask;
    };
    lay(kRoad, kA, kB, sim::world::Mode::road, 2, sim::world::kCart);
    lay(kCanal, kB, kC, sim::world::Mode::canal, 2, sim::world::kBoat);
    lay(kBack, kC, kA, sim::world::Mode::canal, 1, sim::world::kBoat);
    return w;
  }();
  sim::state::State state = sim::state::State::make(world, 9);
  const std::vector<Load> cargo{{Good{0}, 2'000'000}};

  // A trip from A along `edges` with `left` days on the first, its cargo sent ahead.
  std::optional<Trip> trip(std::vector<Edge> edges, double left) {
    Trip t;
    t.from = kA;
    t.to = edges.size() == 1 ? kB : edges.size() == 2 ? kC : kA;
    t.route = sim::movement::Stored{state.movement.list(edges)};
    t.edge = edges.front();
    t.days_left = t.leg_days = left;
    t.departed = t.leg_began = state.day;
    state.movement.heading_to(t.to, cargo);
    return t;
  }
  sim::Result<bool> hour(std::optional<Trip>& t, Mkt& at) {
    return sim::movement::advance_reporting(world, state, t, at, cargo, {}, nullptr);
  }
};

TEST_F(RoadStep, TheRestOfAnHourGoesOnTheNextEdgeAndAnEdgeEndsWithinAHair) {
  state.day = 40;
  struct Case {
    const char* name;
    double left;
    double next_left;
  };
  const Case cases[] = {
      {"0.1 day left, then 0.0667 of the next", 0.1, 2 - (kHour - 0.1)},
      {"exactly one road hour left: the next edge is not begun", kHour, 2},
      {"a hair more than an hour left still ends the edge", kHour + 5e-10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.movement = sim::movement::Movement::make(world);
    auto t = trip({kRoad, kCanal}, c.left);
    Mkt at = kA;
    auto r = hour(t, at);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_FALSE(*r);
    ASSERT_TRUE(t);
    EXPECT_EQ(at, kB);
    EXPECT_EQ(t->leg, 1);
    EXPECT_EQ(t->edge, kCanal);
    EXPECT_DOUBLE_EQ(t->days_left, c.next_left);
    EXPECT_EQ(t->leg_days, 2);
    EXPECT_EQ(t->leg_began, 40);
    EXPECT_EQ(state.movement.flows[kCanal.i() * 4 + 0], 2.0) << "the cargo entered the canal";
    EXPECT_EQ(state.movement.flows[kRoad.i() * 4 + 0], 0.0);
  }
  // More than an hour and a hair left: the edge goes on.
  auto t = trip({kRoad, kCanal}, kHour + 2e-9);
  Mkt at = kA;
  ASSERT_TRUE(hour(t, at));
  EXPECT_EQ(at, kA);
  EXPECT_EQ(t->leg, 0);
  EXPECT_NEAR(t->days_left, 2e-9, 1e-15);
}

TEST_F(RoadStep, TheTickCountsRoadHoursModuloSixAndAnAbsentTripStays) {
  auto t = trip({kRoad, kCanal}, 2);
  Mkt at = kA;
  std::vector<int> ticks;
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(hour(t, at));
    ticks.push_back(t->tick);
  }
  EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
  std::optional<Trip> none;
  Mkt here = kC;
  auto r = hour(none, here);
  ASSERT_TRUE(r);
  EXPECT_FALSE(*r);
  EXPECT_EQ(here, kC);
}

TEST_F(RoadStep, ArrivalTakesTheCargoOffItsEndAndFreesTheSharedRouteForTheNextTrip) {
  auto first = trip({kRoad}, 0.1), second = trip({kRoad}, 0.2);
  EXPECT_EQ(state.movement.routes.size(), 1u);
  EXPECT_EQ(state.movement.routes[0].users, 2u);
  EXPECT_EQ(state.movement.heading[kB.i() * 4], 4'000'000);
  Mkt at1 = kA, at2 = kA;
  sim::run::venture_itinerary::Venture it;
  sim::movement::Itinerary recorder{&it, 100, 0, 0};
  auto r = sim::movement::advance_reporting(world, state, first, at1, cargo, {}, &recorder);
  ASSERT_TRUE(r && *r);
  EXPECT_FALSE(first);
  EXPECT_EQ(at1, kB);
  EXPECT_EQ(it.arrivals, (std::vector<std::pair<double, std::uint16_t>>{{100 + 6 * 0.1, 1}}));
  EXPECT_EQ(state.movement.heading[kB.i() * 4], 2'000'000);
  EXPECT_EQ(state.movement.routes[0].users, 1u);
  ASSERT_TRUE(hour(second, at2));
  ASSERT_TRUE(hour(second, at2));
  EXPECT_FALSE(second);
  EXPECT_EQ(state.movement.heading[kB.i() * 4], 0);
  EXPECT_EQ(state.movement.routes[0].users, 0u);
  EXPECT_TRUE(state.movement.routes[0].edges.empty());
  auto third = trip({kRoad, kCanal}, 1);
  EXPECT_EQ(std::get<sim::movement::Stored>(third->route).index, 0u) << "the freed entry is reused";
  EXPECT_EQ(state.movement.routes.size(), 1u);
}

TEST_F(RoadStep, AnArrivalShortOfItsHeadingAndALostWayFail) {
  auto t = trip({kRoad}, 0.1);
  state.movement.heading[kB.i() * 4] = 1'000'000;
  Mkt at = kA;
  auto r = hour(t, at);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message,
            "the cargo under way to market 1 holds 1000000 of good 0, less than the 2000000 a "
            "traveller takes off");
  EXPECT_FALSE(t) << "the trip has already ended";
  EXPECT_EQ(at, kB);

  // A fastest-path trip to C by cart finds no way on past B.
  sim::testing::lay_paths(world);
  Trip lost;
  lost.from = kA;
  lost.to = kC;
  lost.route = sim::movement::Fastest{sim::world::kCart, true};
  lost.edge = kRoad;
  lost.days_left = 0.1;
  std::optional<Trip> way = lost;
  Mkt here = kA;
  r = hour(way, here);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "a trip from 0 to 2 lost its path at market 1");
}

TEST_F(RoadStep, ARunOfDaoluoLegsWaitsForTheBoatsOnlyAtItsFirst) {
  world.travel.daoluo = sim::movement::Daoluo{{{kCanal, kB}, {kBack, kC}}, 0.02, 3, 0.5, 0, 100};
  world.goods[0].weight_jin = 1;
  state.day = 50;
  auto t = trip({kRoad, kCanal, kBack}, 0.1);
  Mkt at = kA;
  ASSERT_TRUE(hour(t, at));
  EXPECT_EQ(t->edge, kCanal);
  EXPECT_EQ(t->leg_days, 2 + 3) << "the first daoluo leg waits";
  t->days_left = 0.1;
  ASSERT_TRUE(hour(t, at));
  EXPECT_EQ(at, kC);
  EXPECT_EQ(t->edge, kBack);
  EXPECT_EQ(t->leg_days, 1) << "the next one does not";
}

}  // namespace t_road_step
