// The steps of a new game's first rounds: planners, budgets, beginning a round, the trip
// loop with its cost rule and stop limit, and closing a round.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "first_rounds.hpp"

namespace t_first_rounds_steps {

using sim::ids::Good;
using sim::ids::Mkt;
using sim::merchants::Tier;
using sim::merchants::kinds::Planner;
using sim::merchants::round::Round;
using sim::merchants::round::Stop;
using sim::merchants::round::Taken;
using sim::merchants::round::Terms;
using sim::search::Trip;
namespace steps = sim::opening_rounds;

Trip trip_to(std::uint16_t to, std::vector<double> outlays) {
  Trip t;
  t.to = Mkt{to};
  for (double o : outlays) t.lines.push_back({Good{0}, 1, o});
  return t;
}

TEST(FirstRoundsPlanners, HouseAgentsPlanWholeMarkedAgentsOnceOthersOnNineAxes) {
  using P = std::vector<Planner>;
  EXPECT_EQ(sim::merchants::kinds::planners(Tier::House, false), (P{{0, 0, 0}}));
  EXPECT_EQ(sim::merchants::kinds::planners(Tier::House, true), (P{{0, 0, 0}}));
  EXPECT_EQ(sim::merchants::kinds::planners(Tier::Petty, true), (P{{1, 0, 0}}));
  const P nine = sim::merchants::kinds::planners(Tier::Rich, false);
  const P want{{1, -1, -1}, {1, -1, 0}, {1, -1, 1}, {1, 0, -1}, {1, 0, 0},
               {1, 0, 1},   {1, 1, -1},  {1, 1, 0},  {1, 1, 1}};
  EXPECT_EQ(nine, want);
  for (std::size_t i = 0; i < nine.size(); ++i)
    EXPECT_EQ(sim::merchants::kinds::planner_index(nine[i]), i);
  EXPECT_EQ(sim::merchants::kinds::planner_index({0, 0, 0}), 0u);
}

TEST(FirstRoundsBudget, ByPlannerFromCoinRoomVenturesAndShares) {
  const std::array<double, 3> law{0.5, 0.25, 0.25};
  const std::array<double, 3> risk{0.5, 0.5, 0.0};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::array<double, 9> road{};
  road[3] = 10;   // (0, -1)
  road[1] = 400;  // (-1, 0)
  struct Case {
    const char* what;
    Planner p;
    bool outside;
    std::int64_t coin;
    double room, out;
    double want;
  };
  const Case cases[] = {
      {"whole agent: coin and room", {0, 0, 0}, false, 500, 300, 0, 800},
      {"whole agent: negative coin counts 0", {0, 0, 0}, false, -50, 300, 0, 300},
      {"marked agent: the coin", {1, 0, 0}, true, 500, 300, 1000, 500},
      {"marked agent: negative coin", {1, 0, 0}, true, -1, 0, 0, 0},
      {"share above the coin is cut to it", {1, -1, -1}, false, 200, 0, 1000, 200},
      {"share less what is on the road", {1, 0, -1}, false, 200, 0, 1000, 140},
      {"more on the road than the share", {1, -1, 0}, false, 200, 0, 1000, 0},
      {"a zero share", {1, 1, 1}, false, 200, 0, 1000, 0},
      {"negative coin: nothing to spend", {1, -1, -1}, false, -100, 0, 1000, 0},
      {"a share that is not a number", {1, 0, 0}, false, 200, 0, nan, 0},
  };
  for (const Case& c : cases) {
    steps::Means m;
    m.coin = c.coin;
    m.room = c.room;
    m.out_on_ventures = c.out;
    m.on_road = road;
    EXPECT_DOUBLE_EQ(steps::budget(c.p, c.outside, m, law, risk), c.want) << c.what;
  }
}

TEST(FirstRoundsBegin, SetsLineAndDayAndAddsFavouredPlacesUpToFourStops) {
  Round r;
  r.stops = {{5, 0x0003, 7}};
  steps::begin(r, {1, 2}, {5, 6, 6, 7, 8, 9}, 12);
  EXPECT_EQ(r.line, (std::vector<std::uint16_t>{1, 2}));
  EXPECT_EQ(r.day, 12);
  const std::vector<Stop> want{{5, 0x0003, 7}, {6, 0x0FFF, 0}, {7, 0x0FFF, 0}, {8, 0x0FFF, 0}};
  EXPECT_EQ(r.stops, want);
}

TEST(FirstRoundsTripCost, FivePercentOverOutlaysRoundedUpPlusOne) {
  struct Case {
    std::vector<double> outlays;
    double want;
  };
  const Case cases[] = {{{}, 1}, {{40}, 43}, {{25, 15}, 43}, {{40.1}, 44}, {{0.5}, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(steps::trip_cost(trip_to(3, c.outlays)), c.want) << c.outlays.size();
}

// A scripted search: hands out the given trips in turn, then none, and notes what it
// was asked with.
struct Script {
  std::vector<Trip> trips;
  std::vector<Terms> asked;
  std::vector<double> away_asked;
  steps::TripOps ops() {
    return steps::TripOps{
        [this](double cash) {
          away_asked.push_back(cash);
          return cash / 10;
        },
        [this](const Terms& t, const Round&) -> std::optional<Trip> {
          asked.push_back(t);
          if (asked.size() > trips.size()) return std::nullopt;
          return trips[asked.size() - 1];
        },
        [](const Round& r, const Trip& trip) {
          Taken t{r, {}};
          t.round.stops.push_back({trip.to.v, 0x0FFF, 1});
          t.increments[5] = 1;
          t.increments[7] = 2;
          return t;
        }};
  }
};

TEST(FirstRoundsTrips, EachTripLowersTheNextBudgetByItsCostAndAddsItsDestination) {
  Script s;
  s.trips = {trip_to(9, {25, 15})};
  Terms terms;
  terms.places = {4};
  Round round;
  const auto added = steps::search_trips(terms, round, 100, 50, s.ops());
  ASSERT_EQ(s.asked.size(), 2u);
  // 100 less ceil(1.05 × 40) + 1 leaves 57 for the second search.
  EXPECT_DOUBLE_EQ(s.asked[0].cash.first, 95);
  EXPECT_DOUBLE_EQ(s.asked[1].cash.first, 54.15);
  EXPECT_EQ(s.asked[1].cash.second, 1e15);
  EXPECT_EQ(s.away_asked, (std::vector<double>{s.asked[0].cash.first, s.asked[1].cash.first}));
  EXPECT_DOUBLE_EQ(s.asked[1].away, 5.415);
  EXPECT_EQ(s.asked[0].places, (std::vector<std::uint16_t>{4}));
  EXPECT_EQ(s.asked[1].places, (std::vector<std::uint16_t>{4, 9}));
  EXPECT_EQ(terms.places, (std::vector<std::uint16_t>{4, 9}));
  EXPECT_EQ(round.stops, (std::vector<Stop>{{9, 0x0FFF, 1}}));
  EXPECT_EQ(added, (sim::merchants::Tallies{0, 0, 0, 0, 0, 1, 0, 2, 0}));
  EXPECT_EQ(s.asked[0].spending, 0);  // not a house kind
}

TEST(FirstRoundsTrips, StopsAtFourStopsOrWhenTheBudgetFallsBelowTheLeast) {
  struct Case {
    const char* what;
    std::size_t stops;
    double budget, min_venture, outlay;
    std::size_t searches;
  };
  const Case cases[] = {
      {"empty round: four trips", 0, 1e6, 10, 1, 4},
      {"two stops: two trips", 2, 1e6, 10, 1, 2},
      {"four stops: no search", 4, 1e6, 10, 1, 0},
      {"below the least: no search", 0, 9.5, 10, 1, 0},
      // 10 - (ceil(1.05) + 1) = 7 < 10
      {"at the least: one trip", 0, 10, 10, 1, 1},
      // 100 - (ceil(63) + 1) = 36 < 50
      {"the first trip spends too much", 0, 100, 50, 60, 1},
  };
  for (const Case& c : cases) {
    Script s;
    s.trips.assign(8, trip_to(2, {c.outlay}));
    Terms terms;
    Round round;
    round.stops.assign(c.stops, Stop{1, 0x0FFF, 0});
    steps::search_trips(terms, round, c.budget, c.min_venture, s.ops());
    EXPECT_EQ(s.asked.size(), c.searches) << c.what;
    EXPECT_EQ(round.stops.size(), c.stops + c.searches) << c.what;
  }
}

TEST(FirstRoundsTrips, NoTripEndsTheLoop) {
  Script s;  // no trips
  Terms terms;
  terms.places = {1};
  Round round;
  const auto added = steps::search_trips(terms, round, 1e6, 10, s.ops());
  EXPECT_EQ(s.asked.size(), 1u);
  EXPECT_EQ(terms.places, (std::vector<std::uint16_t>{1}));
  EXPECT_EQ(added, sim::merchants::Tallies{});
}

TEST(FirstRoundsTrips, AHouseKindSpendsItsFactorOfTheCashNeverBelowZero) {
  struct Case {
    std::optional<double> factor;
    double want;
  };
  const Case cases[] = {{0.5, 23.75}, {-2, 0}, {std::nullopt, 0}};
  for (const Case& c : cases) {
    Script s;
    Terms terms;
    terms.kind.house_spending = c.factor;
    Round round;
    steps::search_trips(terms, round, 50, 10, s.ops());
    ASSERT_EQ(s.asked.size(), 1u);
    EXPECT_DOUBLE_EQ(s.asked[0].spending, c.want) << c.factor.value_or(-99);
  }
}

TEST(FirstRoundsClose, ReversesTheStopsAndClearsTheirFlags) {
  Round r;
  r.stops = {{1, 0x0FFF, 3}, {2, 0x0001, 1}, {3, 0x0FFF, 0}};
  steps::close(r);
  EXPECT_EQ(r.stops, (std::vector<Stop>{{3, 0x0FFF, 0}, {2, 0x0001, 0}, {1, 0x0FFF, 0}}));
}

}  // namespace t_first_rounds_steps
