// The clock and the tick: hours and days, the morning's work, hook days and their order,
// failures of day parts and hooks, and the small operations of the day module.
#include "day.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "derived.hpp"
#include "ending.hpp"
#include "handling_rec.hpp"
#include "../least_world.hpp"
#include "state.hpp"

namespace t_day_tick {

using sim::Status;
using sim::day::tables::DayPart;
using sim::day::tables::HookSlot;
using sim::day::tables::ModuleHooks;

// Hooks that leave their number in the state, and one that fails with it.
template <int N>
Status push(const sim::world::World&, sim::state::State& s, sim::derived::Derived&) {
  s.premises_seasons.push_back(N);
  return {};
}
template <int N>
Status fail(const sim::world::World&, sim::state::State&, sim::derived::Derived&) {
  return sim::err("hook {} failed", N);
}

struct Day : ::testing::Test {
  sim::world::World world = sim::testing::least_world();
  sim::state::State state = sim::state::State::make(world, 5);
  sim::derived::Derived derived = sim::derived::Derived::rebuild(world, state);
  std::vector<std::string> labels;

  void listen() {
    derived.log_sink = [this](std::string_view label) { labels.emplace_back(label); };
  }
  std::vector<double> pushed() const { return state.premises_seasons; }
};

TEST_F(Day, TheDayCountRisesOnlyOnEnteringMidnight) {
  ASSERT_EQ(state.day, 0);
  ASSERT_EQ(state.hour, 2);
  std::vector<std::pair<int, int>> clock;
  for (int i = 0; i < 26; ++i) {
    ASSERT_TRUE(sim::day::tick(world, state, derived)) << "tick " << i;
    clock.emplace_back(state.day, state.hour);
  }
  std::vector<std::pair<int, int>> want;
  for (int hour = 3; hour < 12; ++hour) want.emplace_back(0, hour);
  for (int hour = 0; hour < 12; ++hour) want.emplace_back(1, hour);
  for (int hour = 0; hour < 5; ++hour) want.emplace_back(2, hour);
  EXPECT_EQ(clock, want);
}

TEST_F(Day, TheRoadStepRunsOnTheTicksEnteringFourToNine) {
  // A started lot far from ready loses 5167 jin of what is left on each road step.
  sim::handling::Work lot;
  lot.ready = 1'000'000;
  lot.weight = lot.left = 1e9;
  lot.started = true;
  const sim::handling::Key key{sim::ids::HouseIx{0}, sim::handling::Warehouse{sim::ids::Mkt{0}}};
  state.handling.scales[key] = {lot};
  std::vector<int> road_hours;
  double left = lot.left;
  for (int i = 0; i < 24; ++i) {
    ASSERT_TRUE(sim::day::tick(world, state, derived)) << "tick " << i;
    const double now = state.handling.scales.at(key).front().left;
    if (now < left) road_hours.push_back(state.hour);
    EXPECT_EQ(left - now, now < left ? 5167.0 : 0.0) << "hour " << int{state.hour};
    left = now;
  }
  EXPECT_EQ(road_hours, (std::vector<int>{4, 5, 6, 7, 8, 9, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Day, TheMorningClearsTheAppliedOrdersAndNotesRefugees) {
  state.history.today.war_flags = {4, 1, 5, 2};
  derived.applied.resize(2);
  ASSERT_TRUE(sim::day::tick(world, state, derived));  // hour 3
  EXPECT_TRUE(derived.applied.empty());
  EXPECT_EQ(derived.population.history, (std::vector<std::uint8_t>{1, 0, 1, 0}));
  derived.applied.resize(1);
  state.history.today.war_flags = {0, 0, 0, 0};
  ASSERT_TRUE(sim::day::tick(world, state, derived));  // hour 4
  EXPECT_EQ(derived.applied.size(), 1u) << "only the morning clears them";
  EXPECT_EQ(derived.population.history, (std::vector<std::uint8_t>{1, 0, 1, 0}));
}

TEST_F(Day, HooksRunOnTheirDaysYearlyMonthlyDailyWithinARow) {
  const ModuleHooks rows[] = {
      {"a", push<1>, push<2>, push<3>, HookSlot::Close},
      {"b", nullptr, push<4>, nullptr, HookSlot::Markets},
      {"c", push<5>, nullptr, push<6>, HookSlot::Close},
      {"d", nullptr, push<7>, nullptr, HookSlot::Close},
  };
  const std::vector<double> daily = {3, 6}, monthly = {2, 3, 6, 7}, both = {1, 2, 3, 5, 6, 7};
  const std::pair<int, std::vector<double>> cases[] = {
      {0, daily},   {1, daily},    {29, daily},   {30, monthly}, {180, monthly}, {360, both},
      {390, monthly}, {720, both}, {-30, daily},  {-360, daily},
  };
  for (const auto& [day, want] : cases) {
    state.premises_seasons.clear();
    labels.clear();
    listen();
    state.day = day;
    ASSERT_TRUE(sim::day::run_slot(world, state, derived, HookSlot::Close, rows));
    EXPECT_EQ(pushed(), want) << "day " << day;
    EXPECT_EQ(labels, (std::vector<std::string>{"hook close: a", "hook close: c", "hook close: d"}))
        << "day " << day;
  }
}

TEST_F(Day, AFailingHookEndsItsSlotUnprefixed) {
  const ModuleHooks rows[] = {
      {"a", nullptr, nullptr, push<1>, HookSlot::Close},
      {"b", nullptr, fail<2>, push<3>, HookSlot::Close},
      {"c", nullptr, nullptr, push<4>, HookSlot::Close},
  };
  listen();
  state.day = 60;
  Status r = sim::day::run_slot(world, state, derived, HookSlot::Close, rows);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "hook 2 failed");
  EXPECT_EQ(pushed(), std::vector<double>{1});
  EXPECT_EQ(labels, std::vector<std::string>{"hook close: a"});

  state.day = 61;
  state.premises_seasons.clear();
  EXPECT_TRUE(sim::day::run_slot(world, state, derived, HookSlot::Close, rows));
  EXPECT_EQ(pushed(), (std::vector<double>{1, 3, 4}));
}

TEST_F(Day, AFailingDayPartIsPrefixedWithTheDayAndItsName) {
  const DayPart parts[] = {
      {"one", push<1>, HookSlot::Close},
      {"commands", fail<9>, HookSlot::Close},
      {"three", push<3>, HookSlot::Close},
  };
  listen();
  state.day = 12;
  Status r = sim::day::run_parts(world, state, derived, parts);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "day 12, commands: hook 9 failed");
  EXPECT_EQ(pushed(), std::vector<double>{1});
  EXPECT_EQ(labels, std::vector<std::string>{"one"});
}

TEST_F(Day, AFailingPartAbortsTheTickWithTheNewHourKept) {
  state.hour = 10;
  state.day = 7;
  state.holders.first_refusal = "no coin";
  listen();
  Status r = sim::day::tick(world, state, derived);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "day 7, ledger check: ledger: no coin (refused on day 7)");
  EXPECT_EQ(state.hour, 11);
  EXPECT_EQ(labels, (std::vector<std::string>{"information buffer", "requests in a dearth",
                                              "merchant working coin", "house working coin"}));
}

TEST_F(Day, TheClockStopsBeforeItsValueOverflows) {
  state.day = 178956969;  // (2^31 − 1 − 11) / 12: its last double-hour still has a value
  state.hour = 11;
  Status r = sim::day::tick(world, state, derived);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "the clock stops at day 178956969");
  EXPECT_EQ(state.hour, 11);
  state.day = 178956968;
  EXPECT_TRUE(sim::day::tick(world, state, derived));
  EXPECT_EQ(state.day, 178956969);
}

TEST_F(Day, TheTrialDayStopsAfterProductionAndPops) {
  listen();
  const auto before = state;
  ASSERT_TRUE(sim::day::to_purchases(world, state, derived));
  EXPECT_EQ(state.day, before.day);
  EXPECT_EQ(state.hour, before.hour);
  ASSERT_EQ(labels.size(), 46u) << "the close slot's labels only";
  EXPECT_EQ(labels.front(), "hook close: shops");
  EXPECT_EQ(labels.back(), "hook close: saltLaid");
}

TEST(DayClock, DatedDayIsZeroInFreePlayThatDidNotGoOn) {
  sim::state::State s;
  s.day = 400;
  const std::pair<std::pair<int, int>, int> cases[] = {
      {{0, 0}, 400}, {{1, 0}, 0}, {{1, 1}, 400}, {{0, 1}, 400}};
  for (const auto& [flags, want] : cases) {
    s.ending.free_play = static_cast<std::uint8_t>(flags.first);
    s.ending.going_on = static_cast<std::uint8_t>(flags.second);
    EXPECT_EQ(sim::ending::dated_day(s), want) << flags.first << flags.second;
  }
}

TEST(DayClock, ShichenNames) {
  sim::world::World w;
  EXPECT_EQ(sim::day::shichen_name(w, 0), "0");
  EXPECT_EQ(sim::day::shichen_name(w, 11), "11");
  w.era["calendar"] = boost::json::object{{"startYear", 1080}};
  EXPECT_EQ(sim::day::shichen_name(w, 7), "7");
  w.era["calendar"] = boost::json::parse(R"({"shichen": ["zi", 5, "yin"]})");
  const std::vector<std::string> want = {"zi", "1", "yin", "3", "4", "5",
                                         "6",  "7", "8",   "9", "10", "11"};
  for (std::uint8_t h = 0; h < 12; ++h) EXPECT_EQ(sim::day::shichen_name(w, h), want[h]);
  w.era["calendar"] = boost::json::parse(R"({"shichen": "zi"})");
  EXPECT_EQ(sim::day::shichen_name(w, 0), "0");
}

TEST(DayClock, LossesOnTheRoadSeeTheHourTheRoadStepStarted) {
  sim::state::State s;
  for (std::uint8_t h = 0; h < 12; ++h) {
    s.hour = h;
    int seen = -1;
    Status r = sim::day::at_road_start(s, [&](sim::state::State& st) -> Status {
      seen = st.hour;
      return sim::err_text("lost");
    });
    EXPECT_EQ(seen, h >= 4 && h <= 9 ? h - 1 : h) << int{h};
    EXPECT_EQ(s.hour, h);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "lost");
  }
}

}  // namespace t_day_tick
