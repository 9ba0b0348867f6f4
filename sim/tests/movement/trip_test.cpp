#include <gtest/gtest.h>

#include <cmath>

#include "../least_world.hpp"
#include "movement.hpp"
#include "state.hpp"

namespace t_movement_trip {

using sim::ids::Edge;
using sim::ids::Mkt;
using sim::movement::Kind;
using sim::movement::Leg;
using sim::movement::Trip;

struct Walk {
  const char* name;
  std::vector<double> days;   // of each leg
  int hours_to_arrive;        // road hours until the trip arrives
  int hours_to_second_leg;    // road hours until the first leg is done
};

TEST(MovementTrip, MovesOneRoadHourAtATimeCarryingTheRestOntoTheNextLeg) {
  const sim::world::World world = sim::testing::least_world();
  sim::state::State state;
  const Walk walks[] = {
      {"a quarter day then half a day", {0.25, 0.5}, 5, 2},
      // exactly one road hour finishes the leg (the tolerance) without moving on
      {"one road hour per leg", {1.0 / 6.0, 1.0 / 6.0}, 2, 1},
      {"two legs inside one hour", {0.05, 0.1}, 1, 1},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.name);
    std::vector<Leg> legs;
    for (std::size_t i = 0; i < w.days.size(); ++i)
      legs.push_back(Leg{Edge{static_cast<std::uint32_t>(i)}, Mkt{static_cast<std::uint16_t>(i + 1)},
                         w.days[i]});
    Trip trip = Trip::along(Kind::land, Mkt{0}, legs);
    Mkt at{0};
    int hours = 0;
    int second = 0;
    bool arrived = false;
    while (!arrived && hours < 20) {
      auto r = sim::movement::advance_reporting(world, state, trip, at);
      ASSERT_TRUE(r) << r.error().message;
      arrived = *r;
      ++hours;
      if (second == 0 && trip.leg >= 1) second = hours;
    }
    EXPECT_EQ(hours, w.hours_to_arrive);
    EXPECT_EQ(second, w.hours_to_second_leg);
    EXPECT_EQ(at, Mkt{2});
    EXPECT_EQ(trip.at, Mkt{2});
    EXPECT_EQ(trip.kind, Kind::none);
    // a trip that is no longer travelling stays where it is
    auto again = sim::movement::advance_reporting(world, state, trip, at);
    ASSERT_TRUE(again);
    EXPECT_FALSE(*again);
    EXPECT_EQ(at, Mkt{2});
  }
}

TEST(MovementTrip, TheRestOfTheHourGoesOnTheNextLeg) {
  const sim::world::World world = sim::testing::least_world();
  sim::state::State state;
  Trip trip = Trip::along(Kind::land, Mkt{0}, {Leg{Edge{0}, Mkt{1}, 0.1}, Leg{Edge{1}, Mkt{2}, 2.0}});
  Mkt at{0};
  auto r = sim::movement::advance_reporting(world, state, trip, at);
  ASSERT_TRUE(r);
  EXPECT_FALSE(*r);
  EXPECT_EQ(at, Mkt{1});
  EXPECT_EQ(trip.leg, 1);
  EXPECT_NEAR(trip.days_left, 2.0 - (1.0 / 6.0 - 0.1), 1e-12);
}

TEST(MovementTrip, ArrivalCarriageIsTheTripsWaysOnceLessThanAnHourIsLeft) {
  sim::world::World world = sim::testing::least_world();
  world.routes[0].mode = sim::world::Mode::road;
  world.routes[1].mode = sim::world::Mode::sea;
  world.routes[2].mode = sim::world::Mode::river;
  sim::state::State state;
  struct Case {
    std::vector<std::uint32_t> edges;
    double days_left;
    std::uint8_t carriage;
  };
  const Case cases[] = {
      {{0}, 1.0 / 6.0, 1},       {{1, 2}, 1.0 / 6.0, 2}, {{0, 1}, 0.1, 3},
      {{0, 1}, 0.17, 0},         {{}, 0.0, 0},
  };
  for (const Case& c : cases) {
    std::vector<Leg> legs;
    for (std::uint32_t e : c.edges) legs.push_back(Leg{Edge{e}, Mkt{1}, 1.0});
    Trip trip = Trip::along(Kind::land, Mkt{0}, legs);
    trip.days_left = c.days_left;
    EXPECT_EQ(trip.arrival_carriage(world, state), c.carriage) << c.edges.size() << " " << c.days_left;
  }
}

TEST(MovementTrip, ALegThatRunsOutOfWayShortOfTheEndFails) {
  const sim::world::World world = sim::testing::least_world();
  sim::state::State state;
  Trip trip = Trip::along(Kind::land, Mkt{0}, {Leg{Edge{0}, Mkt{1}, 0.1}});
  trip.legs.clear();
  Mkt at{0};
  auto r = sim::movement::advance_reporting(world, state, trip, at);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "a trip from 0 to 1 lost its path at market 0");
}

TEST(MovementTrip, RiskOfARouteIsRaisedByAnOpenDangerAndScaled) {
  sim::movement::TravelWorld travel;
  travel.hazards = {{0.01, true}, {std::nan(""), true}};
  travel.dangers = {{Edge{0}, 10}, {Edge{1}, 10}};
  travel.danger_risk = 0.05;
  travel.hazard_factor = 2;
  EXPECT_DOUBLE_EQ(travel.risk_on(Edge{0}, 9), 0.1);    // danger open
  EXPECT_DOUBLE_EQ(travel.risk_on(Edge{0}, 10), 0.02);  // its last day is not after today
  EXPECT_DOUBLE_EQ(travel.risk_on(Edge{1}, 0), 0.1);    // a risk that is no number takes the danger's
  EXPECT_DOUBLE_EQ(travel.risk_on(Edge{4}, 0), 0.0);    // a route beyond the list is safe
}

}  // namespace t_movement_trip
