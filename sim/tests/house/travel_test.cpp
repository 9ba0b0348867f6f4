// One road hour of a house's convoy in a hand-made world: legs that end within the hour,
// arrival at the end of a fixed route or of the fastest way, and wrecks on the water.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../least_world.hpp"
#include "../movement/on_road.hpp"
#include "derived.hpp"
#include "house/convoys.hpp"
#include "house_rec.hpp"
#include "movement.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_house_travel {

using sim::ids::Edge;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::testing::RoadLeg;

constexpr double kHour = 1.0 / 6.0;
constexpr Edge kRoad{0}, kCanal{1}, kBack{2};
constexpr Mkt kA{0}, kB{1}, kC{2};
constexpr std::uint32_t kConvoy = 7;
const sim::ids::HouseIx kHouse{0};

// A road A–B, a canal B–C and a canal C–A; good 0 weighs a jin a unit, good 1 nothing.
struct ConvoyTravel : ::testing::Test {
  sim::world::World world = [] {
    sim::world::World w = sim::testing::least_world();
    w.market_names = {"Anyi", "Bozhou", "Chenliu"};
    auto lay = [&](Edge e, Mkt a, Mkt b, sim::world::Mode mode, std::uint8_t mask) {
      sim::world::Route& r = w.routes[e.i()];
      r.a = a;
      r.b = b;
      r.mode = mode;
      r.laden_days = r.light_days = {2, 2};
      r.mask = mask;
    };
    lay(kRoad, kA, kB, sim::world::Mode::road, sim::world::kCart);
    lay(kCanal, kB, kC, sim::world::Mode::canal, sim::world::kBoat);
    lay(kBack, kC, kA, sim::world::Mode::canal, sim::world::kBoat);
    w.goods[0].weight_jin = 1;
    return w;
  }();
  sim::state::State state = sim::state::State::make(world, 9);
  sim::derived::Derived derived;

  void SetUp() override {
    state.day = 40;
    state.hour = 5;
    sim::house::House h;
    h.id = "tester";
    sim::house::Convoy c;
    c.id = kConvoy;
    c.at = kA;
    c.cargo.assign(world.goods.size(), 0);
    c.cost_basis.assign(world.goods.size(), 0);
    h.convoys.push_back(c);
    state.houses.list.push_back(std::move(h));
  }
  sim::house::Convoy& convoy() { return state.houses.list[0].convoys[0]; }

  // Sets the convoy out from A along the legs with `units` of `good`, its cargo sent ahead.
  void set_out(const std::vector<RoadLeg>& legs, double units = 2, Good good = Good{0}) {
    convoy().cargo[good.i()] = static_cast<sim::ids::Qty>(units * 1e6);
    convoy().cost_basis[good.i()] = 300;
    convoy().travel = sim::testing::trip_along(world, state, kA, legs);
    sim::testing::send_ahead(state, *convoy().travel, convoy().lines());
  }
  sim::Status hour() { return sim::house::convoys::travel(world, state, derived, kHouse, 0); }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& m : state.houses.list[0].messages) out.push_back(m.text);
    return out;
  }
};

TEST_F(ConvoyTravel, AnHourRunsOnOverEveryLegThatEndsWithinIt) {
  struct Case {
    const char* name;
    std::vector<RoadLeg> legs;
    Mkt at;
    Edge edge;
    double left;
  };
  const std::vector<Case> cases{
      {"0.1 and 0.05 day: two markets passed, 0.0167 day of the third leg gone",
       {{kRoad, kB, 0.1}, {kCanal, kC, 0.05}, {kBack, kA, 2}}, kC, kBack, 2 - (kHour - 0.15)},
      {"exactly one road hour left ends the leg; the next is not begun",
       {{kRoad, kB, kHour}, {kCanal, kC, 2}}, kB, kCanal, 2},
      {"more than an hour left: the leg goes on", {{kRoad, kB, 0.5}, {kCanal, kC, 2}}, kA, kRoad,
       0.5 - kHour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.houses.list.clear();
    SetUp();
    state.movement = sim::movement::Movement::make(world);
    set_out(c.legs);
    ASSERT_TRUE(hour());
    ASSERT_TRUE(convoy().travel);
    EXPECT_EQ(convoy().at, c.at);
    EXPECT_EQ(convoy().travel->edge, c.edge);
    EXPECT_NEAR(convoy().travel->days_left, c.left, 1e-12);
    EXPECT_EQ(convoy().travel->tick, 1) << "the checking hour counts as the first";
    EXPECT_EQ(state.hour, 5) << "the road hour's own hour is given back";
    EXPECT_EQ(state.movement.flows[c.edge.i() * world.goods.size()], c.edge == kRoad ? 0.0 : 2.0)
        << "the cargo entered each new leg";
  }
}

TEST_F(ConvoyTravel, AFixedRouteArrivesWhereItsEdgesEndAndTheFastestWayOnlyAtItsEnd) {
  set_out({{kRoad, kB, 0.1}});
  ASSERT_TRUE(hour());
  EXPECT_FALSE(convoy().travel);
  EXPECT_EQ(convoy().at, kB);
  EXPECT_EQ(convoy().arrived, 40);
  EXPECT_EQ(convoy().handling_unit, 1) << "carts off the road";
  EXPECT_EQ(state.movement.heading[kB.i() * world.goods.size()], 0);
  EXPECT_EQ(state.movement.routes[0].users, 0U) << "the route was released";
  EXPECT_EQ(convoy().cargo[0], 2'000'000);

  // The fastest way to C by cart ends at B.
  sim::testing::lay_paths(world);
  sim::movement::Trip lost;
  lost.from = kA;
  lost.to = kC;
  lost.route = sim::movement::Fastest{sim::world::kCart, true};
  lost.edge = kRoad;
  lost.days_left = 0.1;
  convoy().at = kA;
  convoy().travel = lost;
  const auto r = hour();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "a trip from 0 to 2 lost its path at market 1");
}

TEST_F(ConvoyTravel, OnlyALadenCrossingOfWaterAtTheDaysCheckCanBeWrecked) {
  struct Case {
    const char* name;
    Edge edge;
    Good good;
    std::uint8_t tick;
    bool wrecked;
  };
  const std::vector<Case> cases{
      {"on the water at the day's check", kBack, Good{0}, 0, true},
      {"by land", kRoad, Good{0}, 0, false},
      {"a cargo that weighs nothing", kBack, Good{1}, 0, false},
      {"between the day's checks", kBack, Good{0}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.houses.list.clear();
    SetUp();
    state.movement = sim::movement::Movement::make(world);
    // A risk so high that the chance is certain.
    world.routes[c.edge.i()].hazard = 2 / sim::house::convoys::kWreckScale;
    const Mkt end = c.edge == kRoad ? kB : kC;
    set_out({{c.edge, end, 2}}, 2, c.good);
    convoy().travel->tick = c.tick;
    ASSERT_TRUE(hour());
    world.routes[c.edge.i()].hazard = 1;
    ASSERT_TRUE(convoy().travel) << "the trip goes on, wrecked or not";
    EXPECT_NEAR(convoy().travel->days_left, 2 - kHour, 1e-12);
    const std::size_t g = c.good.i();
    EXPECT_EQ(convoy().cargo[g], c.wrecked ? 0 : 2'000'000);
    EXPECT_EQ(convoy().cost_basis[g], c.wrecked ? 0 : 300);
    EXPECT_EQ(state.movement.heading[end.i() * world.goods.size() + g], convoy().cargo[g])
        << "what was lost no longer heads to the trip's end";
    EXPECT_EQ(messages(), c.wrecked ? std::vector<std::string>{"tester-c7 lost all its cargo in a "
                                                               "wreck between Anyi and Chenliu."}
                                    : std::vector<std::string>{});
  }
}

// At even odds: which days wreck the convoy depends on the house, the convoy, the edge and
// the day alone, until the game rolls again.
TEST_F(ConvoyTravel, TheWreckDrawIsTheHousesConvoysEdgesAndDays) {
  world.routes[kBack.i()].hazard = 0.5 / sim::house::convoys::kWreckScale;
  const auto wrecks = [&](const std::string& tag, std::uint32_t convoy_id,
                          const std::function<void()>& meanwhile) {
    std::vector<bool> out;
    for (std::int32_t day = 0; day < 48; ++day) {
      state.houses.list.clear();
      SetUp();
      state.houses.list[0].id = tag;
      convoy().id = convoy_id;
      state.day = day;
      state.movement = sim::movement::Movement::make(world);
      set_out({{kBack, kC, 2}});
      meanwhile();
      EXPECT_TRUE(hour());
      out.push_back(convoy().cargo[0] == 0);
    }
    return out;
  };
  const auto quiet = [] {};
  const std::vector<bool> first = wrecks("tester", kConvoy, quiet);
  EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
  EXPECT_EQ(wrecks("tester", kConvoy, [&] {
              for (int i = 0; i < 5; ++i) state.streams.draw(state.seed, "merchants");
              state.next_id += 11;
            }),
            first)
      << "other chances drawn that day do not move it";
  EXPECT_NE(wrecks("rival", kConvoy, quiet), first);
  EXPECT_NE(wrecks("tester", kConvoy + 1, quiet), first);
  EXPECT_NE(wrecks("tester", kConvoy, [&] { state.rolls.push_back({0, 1, 0x5eed}); }), first);
}

}  // namespace t_house_travel
