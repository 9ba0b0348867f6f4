// Trips and the movement state: stored routes shared and freed, the goods heading to a
// place taken off all or nothing, how far a trip reaches, its carriage, its JSON and its
// saved form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <boost/json.hpp>

#include "../least_world.hpp"
#include "json/write.hpp"
#include "movement.hpp"
#include "on_road.hpp"
#include "save/codec.hpp"
#include "state.hpp"

namespace t_trip {

using sim::ids::Edge;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::movement::Load;
using sim::movement::Movement;
using sim::movement::Stored;
using sim::movement::Trip;

constexpr Edge kRoad{0}, kCanal{1};
constexpr Mkt kA{0}, kB{1}, kC{2};

// A road A–B (2 days laden each way) and a canal B–C (4 days up from B).
struct Trips : ::testing::Test {
  sim::world::World world = [] {
    sim::world::World w = sim::testing::least_world();
    w.routes.resize(2);
    w.routes[0].a = kA;
    w.routes[0].b = kB;
    w.routes[0].laden_days = w.routes[0].light_days = {2, 2};
    w.routes[0].mask = sim::world::kCart;
    w.routes[1].a = kB;
    w.routes[1].b = kC;
    w.routes[1].mode = sim::world::Mode::canal;
    w.routes[1].laden_days = w.routes[1].light_days = {4, 3};
    w.routes[1].mask = sim::world::kBoat;
    return w;
  }();
  sim::state::State state = sim::state::State::make(world, 5);

  // A trip A → B → C on a stored route, at A with `left` days on the road.
  Trip stored(double left) {
    const std::vector<Edge> edges{kRoad, kCanal};
    Trip t;
    t.from = kA;
    t.to = kC;
    t.route = Stored{state.movement.list(edges)};
    t.edge = kRoad;
    t.days_left = t.leg_days = left;
    return t;
  }
};

TEST_F(Trips, StoredRoutesAreSharedCountedAndTheirEntriesReusedLastFreedFirst) {
  Movement& m = state.movement;
  const std::vector<Edge> both{kRoad, kCanal}, road{kRoad}, canal{kCanal};
  EXPECT_EQ(m.list(both), 0u);
  EXPECT_EQ(m.list(both), 0u) << "the same edges share an entry";
  EXPECT_EQ(m.list(road), 1u) << "a prefix is another route";
  EXPECT_EQ(m.routes[0].users, 2u);
  m.release(0);
  EXPECT_EQ(m.routes[0].users, 1u);
  EXPECT_TRUE(m.free_routes.empty());
  m.release(0);
  m.release(1);
  EXPECT_TRUE(m.routes[0].edges.empty());
  EXPECT_EQ(m.free_routes, (std::vector<std::uint32_t>{0, 1}));
  EXPECT_EQ(m.list(canal), 1u) << "the last freed entry first";
  EXPECT_EQ(m.list(both), 0u) << "a freed entry is never matched, only refilled";
  EXPECT_EQ(m.routes[0].edges, (std::vector<std::uint32_t>{0, 1}));
  EXPECT_EQ(m.routes[0].users, 1u);
  EXPECT_EQ(m.list(road), 2u) << "with no free entry a new one is appended";
  EXPECT_FALSE(m.check());
}

TEST_F(Trips, ASavedMovementRecordWhoseListsDisagreeIsRefused) {
  struct Case {
    const char* name;
    void (*spoil)(Movement&);
    const char* fault;
  };
  const Case cases[] = {
      {"a free entry past the list", [](Movement& m) { m.free_routes = {2}; },
       "the stored routes' free list names a route in use"},
      {"a free entry with users", [](Movement& m) { m.free_routes = {0}; },
       "the stored routes' free list names a route in use"},
      {"an entry freed twice",
       [](Movement& m) {
         m.routes[1].users = 0;
         m.free_routes = {1, 1};
       },
       "the stored routes' free list names a route in use"},
      {"heading rows cut short", [](Movement& m) { m.heading.pop_back(); },
       "the goods under way are not whole rows"},
  };
  const std::vector<Edge> road{kRoad}, canal{kCanal};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Movement m = Movement::make(world);
    m.list(road);
    m.list(canal);
    EXPECT_FALSE(m.check());
    c.spoil(m);
    EXPECT_EQ(m.check(), c.fault);
  }
}

TEST_F(Trips, TheGoodsHeadingToAPlaceAreTakenOffAllOrNothing) {
  Movement& m = state.movement;
  const std::vector<Load> cargo{{Good{0}, 3'000'000}, {Good{2}, 500'000}};
  m.heading_to(kB, cargo);
  const std::vector<sim::ids::Qty> row(m.heading.begin() + 4, m.heading.begin() + 8);
  EXPECT_EQ(row, (std::vector<sim::ids::Qty>{3'000'000, 0, 500'000, 0}));
  EXPECT_EQ(m.heading_changes[kB.i()], 1u);

  const Movement before = m;
  const std::vector<Load> too_much{{Good{0}, 1'000'000}, {Good{2}, 600'000}};
  auto r = m.not_heading(kB, too_much);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message,
            "the cargo under way to market 1 holds 500000 of good 2, less than the 600000 a "
            "traveller takes off");
  EXPECT_EQ(m, before) << "the first line is not taken off either";

  ASSERT_TRUE(m.not_heading(kB, cargo));
  EXPECT_EQ(m.heading, std::vector<sim::ids::Qty>(12, 0));
  EXPECT_EQ(m.heading_changes[kB.i()], 2u);
  m.heading_to(kB, {});
  ASSERT_TRUE(m.not_heading(kB, {}));
  EXPECT_EQ(m.heading_changes[kB.i()], 4u) << "an empty cargo still counts as a change";

  m.add_flow(kCanal, std::vector<Load>{{Good{1}, 2'500'000}, {Good{3}, 0}, {Good{0}, -1'000'000}});
  EXPECT_EQ(m.flows, (std::vector<double>{0, 0, 0, 0, -1, 2.5, 0, 0}));
}

TEST_F(Trips, AbandoningTakesTheCargoOffAndReleasesTheRouteOrChangesNothing) {
  const std::vector<Load> cargo{{Good{0}, 1'000'000}};
  const Trip t = stored(1);
  const Movement before = state.movement;
  auto r = sim::movement::abandon(state, t, cargo);
  ASSERT_FALSE(r);
  EXPECT_EQ(state.movement, before);
  state.movement.heading_to(kC, cargo);
  ASSERT_TRUE(sim::movement::abandon(state, t, cargo));
  EXPECT_EQ(state.movement.routes[0].users, 0u);
  EXPECT_EQ(state.movement.free_routes, std::vector<std::uint32_t>{0});
}

TEST_F(Trips, ReachingWithinSomeDaysWalksTheLaterEdgesFromThePresentPlace) {
  const Trip t = stored(1);
  struct Case {
    const char* name;
    Mkt at;
    double days;
    bool reaches;
  };
  const Case cases[] = {
      {"fewer days than are left on the edge", kA, 0.9, false},
      {"the road and the canal up from B", kA, 1 + 4, true},
      {"a hair short", kA, 1 + 4 - 1e-9, false},
      {"a present place the edge does not touch", kC, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.reaches_within(world, state, c.at, c.days), c.reaches);
  }
  Trip one = t;
  one.to = kB;
  one.route = Stored{state.movement.list(std::vector<Edge>{kRoad})};
  EXPECT_FALSE(one.reaches_within(world, state, kA, 0.5)) << "even a trip of one edge";
  EXPECT_TRUE(one.reaches_within(world, state, kA, 1));
}

TEST_F(Trips, AFastestPathTripReachesItsEndOnlyWhileTheWorldStillLeadsThere) {
  sim::testing::lay_paths(world);
  Trip t;
  t.from = kA;
  t.to = kC;
  t.route = sim::movement::Fastest{sim::world::kCart | sim::world::kBoat, true};
  t.edge = kRoad;
  EXPECT_TRUE(t.reaches_its_end(world, state.movement, kA));
  EXPECT_EQ(t.edges(world, state.movement), (std::vector<Edge>{kRoad, kCanal}));
  t.route = sim::movement::Fastest{sim::world::kCart, true};
  EXPECT_FALSE(t.reaches_its_end(world, state.movement, kA)) << "no cart goes up the canal";
  Trip s = stored(1);
  EXPECT_TRUE(s.reaches_its_end(world, state.movement, kA));
  s.leg = 1;
  s.edge = kCanal;
  EXPECT_TRUE(s.reaches_its_end(world, state.movement, kB));
  EXPECT_FALSE(s.reaches_its_end(world, state.movement, kA)) << "the canal does not touch A";
  s.route = Stored{7};
  EXPECT_FALSE(s.reaches_its_end(world, state.movement, kB)) << "a route the list lacks";
}

TEST_F(Trips, TheCarriageIsKnownFromTheLastRoadHourOfAnEdge) {
  struct Case {
    double left;
    std::uint8_t carriage;
  };
  const Case cases[] = {{1.0 / 6.0, 3}, {0.16666667666666665, 3}, {0.1666666766666667, 0},
                        {0.17, 0}, {0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    EXPECT_EQ(stored(c.left).arrival_carriage(world, state), c.carriage);
  }
  Trip road = stored(0.1);
  road.route = Stored{state.movement.list(std::vector<Edge>{kRoad})};
  EXPECT_EQ(road.arrival_carriage(world, state), 1);
  road.route = Stored{state.movement.list(std::vector<Edge>{kCanal})};
  EXPECT_EQ(road.arrival_carriage(world, state), 2);
}

TEST_F(Trips, TheRouteAsJsonAndTheTripAsSaved) {
  Trip t = stored(1.5);
  t.leg_days = std::numeric_limits<double>::infinity();
  t.departed = 12;
  EXPECT_EQ(sim::json::to_text(sim::movement::trip_to_ts(world, state.movement, t)),
            R"({"edges":[0,1],"leg":0,"daysLeft":1.5,"from":0,"to":2,"departed":12,"legDays":null})");

  t.route = Stored{300};
  t.leg = 1;
  t.edge = kCanal;
  t.days_left = 0.5;
  t.leg_days = 4;
  t.leg_began = -1;
  t.tick = 5;
  sim::save::Writer w;
  sim::save::put(w, std::optional<Trip>(t));
  const std::vector<std::uint8_t> want{1, 0, 2, 1, 0xAC, 0x02, 1, 1,
                                       0, 0, 0, 0, 0, 0, 0xE0, 0x3F,
                                       0, 0, 0, 0, 0, 0, 0x10, 0x40,
                                       24, 1, 5};
  EXPECT_EQ(w.out, want);
  t.route = sim::movement::Fastest{12, true};
  sim::save::Writer f;
  sim::save::put(f, t);
  EXPECT_EQ(std::vector<std::uint8_t>(f.out.begin() + 2, f.out.begin() + 5),
            (std::vector<std::uint8_t>{0, 12, 1}));
}

}  // namespace t_trip
