// The merchants' day report, the ventures' itineraries and the sea crossings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "../least_world.hpp"
#include "run/merchant_day.hpp"
#include "run/sea.hpp"
#include "run/venture_itinerary.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_run_merchant_day {

using sim::ids::Id;
using sim::ids::Mkt;
using sim::run::merchant_day::Report;
using sim::run::venture_itinerary::Detail;
using sim::run::venture_itinerary::Leg;
using sim::run::venture_itinerary::Venture;

TEST(MerchantDay, MonthsAndYearsFloorForNegativeDays) {
  struct Case {
    std::int32_t day, month, year;
  };
  const Case cases[] = {{0, 0, 0}, {29, 0, 0}, {30, 1, 0}, {359, 11, 0}, {360, 12, 1},
                        {-1, -1, -1}, {-30, -1, -1}, {-31, -2, -1}, {-360, -12, -1}, {-361, -13, -2}};
  for (const Case& c : cases) {
    EXPECT_EQ(sim::run::merchant_day::month_of(c.day), c.month) << c.day;
    EXPECT_EQ(sim::run::merchant_day::year_of(c.day), c.year) << c.day;
  }
}

TEST(MerchantDay, EstateGainAddsToTheTiersMonthOnlyWhenTheReportIsKept) {
  std::optional<Report> none;
  EXPECT_EQ(sim::run::merchant_day::estate_gain(none, 5, 2, 12.5), 12.5);
  EXPECT_FALSE(none);
  std::optional<Report> kept{Report{}};
  EXPECT_EQ(sim::run::merchant_day::estate_gain(kept, -1, 2, 12.5), 12.5);
  sim::run::merchant_day::estate_gain(kept, -30, 2, 1.5);
  sim::run::merchant_day::estate_gain(kept, -31, 4, 7);
  ASSERT_EQ(kept->months.size(), 2u);
  EXPECT_EQ(kept->months.at(-1).estate[2], 14.0);
  EXPECT_EQ(kept->months.at(-2).estate[4], 7.0);
}

TEST(MerchantDay, PutByAddsToTheKeysTotalAndTheTiersEstate) {
  Report r;
  r.put_by(31, Id{3, 1}, 1, 40);
  r.put_by(45, Id{3, 1}, 1, 2);
  r.put_by(45, Id{3, 2}, 0, 5);
  EXPECT_EQ(r.put_by_totals.at(Id{3, 1}), 42u);
  EXPECT_EQ(r.put_by_totals.at(Id{3, 2}), 5u);
  EXPECT_EQ(r.months.at(1).estate[1], 42.0);
  EXPECT_EQ(r.months.at(1).estate[0], 5.0);
}

TEST(MerchantDay, ACountySendIsCountedOnlyWhenTheMorningPlannedIt) {
  Report r;
  r.county_sends[Id{1, 0}] = {7, 0};
  r.county_sent(10, Id{2, 0}, 3, 100);  // not planned
  EXPECT_TRUE(r.months.empty());
  r.county_sent(10, Id{1, 0}, 3, 100);
  r.county_sent(12, Id{1, 0}, 3, -20);
  EXPECT_EQ(r.county_sends.at(Id{1, 0}).flag, 1);
  const auto& returns = r.months.at(0).returns[3];
  EXPECT_EQ(returns.count, 2u);
  EXPECT_EQ(returns.first, 14);
  EXPECT_EQ(returns.second, 80);
}

TEST(MerchantDay, OnlyArrivalsOfAPositiveFiniteValueAreCountedInTheMonthAndOnTheRoute) {
  Report r;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {0.0, -3.0, inf, -inf, nan}) r.arrival(5, Mkt{1}, Mkt{2}, {1, 2}, v);
  EXPECT_TRUE(r.months.empty());
  EXPECT_TRUE(r.routes.empty());
  r.arrival(5, Mkt{1}, Mkt{2}, {1, 2}, 0.5);
  r.arrival(6, Mkt{1}, Mkt{2}, {3, 4}, 2.0);
  r.arrival(-1, Mkt{1}, Mkt{2}, {1, 2}, 4.0);
  const auto& month = r.months.at(0).arrivals;
  EXPECT_EQ(month.count, 2u);
  EXPECT_EQ(month.small, 1u);
  EXPECT_EQ(month.value, 2.5);
  const auto& route = r.routes.at({0, Mkt{1}, Mkt{2}});
  EXPECT_EQ(route.pairs.size(), 2u);
  EXPECT_EQ(route.arrivals.count, 2u);
  EXPECT_EQ(route.arrivals.small, 1u);
  EXPECT_EQ(route.months.at(0).value, 2.5);
  // day -1 is in month -1 of year -1
  EXPECT_EQ(r.routes.at({-1, Mkt{1}, Mkt{2}}).months.at(-1).count, 1u);
  EXPECT_EQ(r.months.at(-1).arrivals.value, 4.0);
}

TEST(VentureItinerary, ThroughAddsALegOrStretchesTheLastOne) {
  Venture v;
  v.place = 4;
  v.kind = 2;
  v.through(1, 2, 3, 10, 5);
  v.through(1, 2, 3, 10, 5);  // not later: nothing
  v.through(1, 2, 3, 9, 5);
  ASSERT_EQ(v.legs.size(), 1u);
  EXPECT_EQ(v.legs[0], (Leg{false, 3, 0, 10, 4, 5, false, 2, 1, 2}));
  // same place, kind and (absent) detail: stretched, whatever values are given
  v.through(7, 8, 9, 14, 1);
  ASSERT_EQ(v.legs.size(), 1u);
  EXPECT_EQ(v.legs[0].end, 14);
  EXPECT_EQ(v.legs[0].amount, 6);
  // another kind: a new leg from the last time
  v.kind = 3;
  v.through(0, 0, 0, 20, 0);
  ASSERT_EQ(v.legs.size(), 2u);
  EXPECT_EQ(v.legs[1].start, 14);
  EXPECT_EQ(v.legs[1].kind, 3);
  // a pending detail stands for the given one and is a detail of its own
  v.pending = Detail{11, 12, 13};
  v.through(0, 0, 0, 22, 0);
  ASSERT_EQ(v.legs.size(), 3u);
  EXPECT_EQ(v.legs[2], (Leg{true, 13, 20, 22, 4, 0, true, 12, 11, 3}));
  v.through(0, 0, 0, 23, 0);
  EXPECT_EQ(v.legs.size(), 3u);
  v.pending = Detail{11, 12, 14};  // another detail: another leg
  v.through(0, 0, 0, 24, 0);
  EXPECT_EQ(v.legs.size(), 4u);
  EXPECT_EQ(v.last_time, 24);
}

TEST(VentureItinerary, AHazardEndsTheStayTheClockBeforeAndWaitsAtTheMarket) {
  sim::run::venture_itinerary::Report r;
  r.hazard(Id{1, 0}, 100, Mkt{3});  // no itinerary: nothing
  EXPECT_TRUE(r.ventures.empty());
  Venture& v = r.ventures[Id{1, 0}];
  v.kind = 2;
  v.place = 1;
  v.pending = Detail{1, 1, 1};
  r.hazard(Id{1, 0}, 100, Mkt{3});
  ASSERT_EQ(v.legs.size(), 1u);
  EXPECT_EQ(v.legs[0].end, 99);
  EXPECT_EQ(v.legs[0].kind, 2);
  EXPECT_EQ(v.legs[0].place, 1);
  EXPECT_FALSE(v.pending);
  EXPECT_EQ(v.place, 3);
  EXPECT_EQ(v.kind, 5);
}

struct Closing : ::testing::Test {
  sim::world::World world = sim::testing::least_world();
  sim::state::State state = sim::state::State::make(world, 3);
  sim::run::venture_itinerary::Report report;

  void SetUp() override {
    state.day = 400;
    state.hour = 6;
  }
  sim::merchants::Venture& venture() {
    state.merchants.venture_rows.rows.resize(1);
    report.ventures[Id{0, 0}] = {};
    auto& v = state.merchants.venture_rows.rows[0];
    v.active = true;
    v.number = 9;
    v.place = Mkt{1};
    return v;
  }
  std::uint8_t kind_found() {
    report.close_landing(world, state);
    return report.ventures.at(Id{0, 0}).kind;
  }
};

TEST_F(Closing, TheFirstRuleThatHoldsGivesTheKindFromNowOn) {
  const std::int32_t now = state.day * 12 + state.hour;
  struct Case {
    const char* name;
    void (*set)(sim::state::State&, sim::merchants::Venture&, std::int32_t now);
    std::uint8_t kind;
  };
  const Case cases[] = {
      {"sheltering, and planning to set out",
       [](auto& s, auto& v, std::int32_t) {
         s.sea.shelters[9] = {s.day + 1, Mkt{0}};
         v.setting_out = sim::merchants::SettingOut{};
       },
       5},
      {"ready later, and planning to set out",
       [](auto&, auto& v, std::int32_t n) {
         v.wait_until = n + 1;
         v.setting_out = sim::merchants::SettingOut{};
       },
       3},
      {"a shelter ended today", [](auto& s, auto&, std::int32_t) { s.sea.shelters[9] = {s.day, Mkt{0}}; },
       10},
      {"ready now", [](auto&, auto& v, std::int32_t n) { v.wait_until = n; }, 10},
      {"setting out laden",
       [](auto&, auto& v, std::int32_t) {
         v.setting_out = sim::merchants::SettingOut{};
         v.cargo = {sim::merchants::Line{sim::ids::Good{0}, 1, 1}};
       },
       0},
      {"setting out empty", [](auto&, auto& v, std::int32_t) { v.setting_out = sim::merchants::SettingOut{}; },
       1},
      {"out on a voyage away from its first port",
       [](auto& s, auto&, std::int32_t) { s.sea.voyages[9].first_port = Mkt{0}; }, 9},
      {"a voyage of another kind", [](auto& s, auto&, std::int32_t) { s.sea.voyages[9].kind = 2; }, 10},
      {"a voyage without a passage, waiting",
       [](auto& s, auto& v, std::int32_t) {
         s.sea.voyages[9].kind = 1;
         v.idle_since = 3;
       },
       8},
      {"lodging with a host with cargo",
       [](auto&, auto& v, std::int32_t) {
         v.host = 0;
         v.cargo = {sim::merchants::Line{sim::ids::Good{0}, 1, 1}};
       },
       4},
      {"lodging with a host without cargo", [](auto&, auto& v, std::int32_t) { v.host = 0; }, 10},
      {"settling later", [](auto& s, auto& v, std::int32_t) { v.next_day = s.day + 1; }, 9},
      {"settling today", [](auto& s, auto& v, std::int32_t) { v.next_day = s.day; }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.sea = {};
    report.ventures.clear();
    sim::merchants::Venture& v = venture();
    v = sim::merchants::Venture{};
    v.active = true;
    v.number = 9;
    v.place = Mkt{1};
    c.set(state, v, now);
    EXPECT_EQ(kind_found(), c.kind);
  }
}

TEST_F(Closing, AVoyageWaitsForItsPassagesWindowBoundsIncluded) {
  world.sea.emplace();
  world.sea->voyages[{Mkt{1}, Mkt{2}}] = 3;
  sim::world::Windows windows;
  windows.outbound = {100, 120};
  windows.inbound.first = {200, 220};
  world.sea->windows[sim::ids::Edge{3}] = windows;
  struct Case {
    std::uint8_t voyage;
    std::int32_t day_of_year;
    bool second_home_span;
    std::uint8_t kind;
  };
  const Case cases[] = {
      {1, 100, false, 7}, {1, 120, false, 7}, {1, 99, false, 6},  {1, 121, false, 6},
      {0, 110, false, 10}, {0, 130, false, 6}, {3, 200, false, 10}, {3, 221, false, 6},
      {3, 110, false, 6},  {3, 305, false, 6}, {3, 305, true, 10},  {3, 210, true, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.voyage} << " on day " << c.day_of_year);
    if (c.second_home_span)
      world.sea->windows[sim::ids::Edge{3}].inbound.second = std::array<double, 2>{300, 310};
    else
      world.sea->windows[sim::ids::Edge{3}].inbound.second.reset();
    state.day = 720 + c.day_of_year;
    state.sea = {};
    report.ventures.clear();
    venture();
    // out from port 1 to the place abroad 2, or home from 2 to 1
    sim::sea::Voyage v;
    v.kind = c.voyage;
    v.first_port = Mkt{1};
    v.second_port = c.voyage == 3 ? Mkt{2} : Mkt{1};
    v.third_port = c.voyage == 3 ? Mkt{1} : Mkt{2};
    state.sea.voyages[9] = v;
    EXPECT_EQ(kind_found(), c.kind);
  }
  // without a voyage route between the ports there is no passage to wait for
  world.sea->voyages.clear();
  state.sea.voyages[9].kind = 1;
  state.merchants.venture_rows.rows[0].idle_since = 0;
  EXPECT_EQ(kind_found(), 8);
}

TEST_F(Closing, TheLegsRunThroughNowWithTheOldStayAndThePlannedDetailIsPending) {
  sim::merchants::Venture& v = venture();
  v.setting_out = sim::merchants::SettingOut{7, 8, 9};
  Venture& it = report.ventures.at(Id{0, 0});
  it.place = 2;
  it.kind = 8;
  it.last_time = 100;
  report.close_landing(world, state);
  ASSERT_EQ(it.legs.size(), 1u);
  EXPECT_EQ(it.legs[0].place, 2);
  EXPECT_EQ(it.legs[0].kind, 8);
  EXPECT_FALSE(it.legs[0].has_detail);
  EXPECT_EQ(it.legs[0].end, state.day * 12 + state.hour);
  EXPECT_EQ(it.pending, (Detail{9, 8, 7}));
  EXPECT_EQ(it.place, 1);
  EXPECT_EQ(it.kind, 1);
  // the next closing: the pending detail marks the stay that follows, then is dropped
  v.setting_out.reset();
  state.hour += 1;
  report.close_landing(world, state);
  ASSERT_EQ(it.legs.size(), 2u);
  EXPECT_TRUE(it.legs[1].has_detail);
  EXPECT_EQ(it.legs[1].a, 9);
  EXPECT_EQ(it.legs[1].kind, 1);
  EXPECT_FALSE(it.pending);
  EXPECT_EQ(it.kind, 10);
}

TEST(SeaCrossings, LandingsArrivalsWrecksAndCoinAddUpByYearAndMarket) {
  sim::run::sea::Crossings c;
  c.landed(2, Mkt{1}, Mkt{5}, Mkt{1}, false, 10, 1);  // flag clear: no outcome
  EXPECT_TRUE(c.years.at(2).outcomes.empty());
  c.landed(2, Mkt{1}, Mkt{5}, Mkt{1}, true, 20, 2);   // named and landed there
  c.landed(2, Mkt{1}, Mkt{6}, Mkt{3}, true, 5, 0.5);  // named elsewhere
  const auto& y = c.years.at(2);
  EXPECT_EQ(y.landings.at(Mkt{1}).count, 3u);
  EXPECT_EQ(y.landings.at(Mkt{1}).first, 35.0);
  EXPECT_EQ(y.landings.at(Mkt{1}).second, 3.5);
  EXPECT_EQ(y.by_second.at(Mkt{5}).count, 2u);
  EXPECT_EQ(y.by_second.at(Mkt{6}).first, 5.0);
  EXPECT_EQ(y.outcomes.at(Mkt{1}).named, 1u);
  EXPECT_EQ(y.outcomes.at(Mkt{1}).landed, 1u);
  EXPECT_EQ(y.outcomes.at(Mkt{3}).named, 1u);
  EXPECT_EQ(y.outcomes.at(Mkt{3}).landed, 0u);
  c.wrecked(-1, Mkt{3});
  c.wrecked(-1, Mkt{3});
  c.arrived_abroad(-1, Mkt{4}, 3, 4);
  c.foreign_coin_home(-1, 70);
  c.foreign_coin_home(-1, -20);
  const auto& z = c.years.at(-1);
  EXPECT_EQ(z.outcomes.at(Mkt{3}).wrecks, 2u);
  EXPECT_EQ(z.abroad.at(Mkt{4}).count, 1u);
  EXPECT_EQ(z.abroad.at(Mkt{4}).second, 4.0);
  EXPECT_EQ(z.foreign_coin, 50);
}

}  // namespace t_run_merchant_day
