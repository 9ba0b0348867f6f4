#include "derived.hpp"

#include <gtest/gtest.h>

#include "least_world.hpp"
#include "state.hpp"

namespace sim::derived {
namespace t_derived {

TEST(Derived, DefaultHoldsNothingAndNoThreads) {
  Derived d = Derived::make_default();
  EXPECT_EQ(d.threads, 0u);
  EXPECT_FALSE(d.accounts);
  EXPECT_FALSE(d.tag);
  EXPECT_FALSE(d.diet_plan);
  EXPECT_FALSE(d.dearth_morning);
  EXPECT_FALSE(d.log_sink);
  EXPECT_TRUE(d.market_values.empty());
  EXPECT_TRUE(d.population.history.empty());
  EXPECT_EQ(d.day_flag, 0);
}

TEST(Derived, SaltDay) {
  struct Case {
    std::int32_t day;
    std::uint8_t free_play, going_on;
    std::int32_t want;
  };
  const Case cases[] = {{0, 0, 0, 0},  {1, 0, 0, 0},  {10, 0, 0, 9}, {-4, 0, 0, 0},
                        {10, 1, 0, 0}, {10, 1, 1, 9}, {10, 0, 1, 9}};
  state::State s;
  for (const Case& c : cases) {
    s.day = c.day;
    s.ending.free_play = c.free_play;
    s.ending.going_on = c.going_on;
    EXPECT_EQ(salt_day(s), c.want) << c.day << " " << int{c.free_play} << int{c.going_on};
  }
}

TEST(Derived, RebuildMakesTheCachesAndOneThread) {
  world::World w = testing::least_world();
  state::State s = state::State::make(w, 3);
  s.history.today.war_flags = {0, 4, 5, 3, 0xFF};
  Derived d = Derived::rebuild(w, s);
  EXPECT_EQ(d.threads, 1u);
  ASSERT_TRUE(d.diet_plan);
  EXPECT_EQ(d.population.history, (std::vector<std::uint8_t>{0, 1, 1, 0, 1}));
  Derived again = Derived::rebuild(w, s);
  EXPECT_EQ(again.curves, d.curves);
  EXPECT_EQ(again.money_cfg, d.money_cfg);
  EXPECT_EQ(again.production_plan, d.production_plan);
  EXPECT_EQ(*again.diet_plan, *d.diet_plan);
  EXPECT_EQ(again.sea_plan, d.sea_plan);
  EXPECT_EQ(again.population.history, d.population.history);
}

TEST(Derived, RefreshEmptiesTheDayAndKeepsTheRest) {
  world::World w = testing::least_world();
  state::State s = state::State::make(w, 3);
  Derived d = Derived::rebuild(w, s);
  d.day_records.day = 5;
  d.day_records.rows.push_back({});
  d.market_values[ids::Mkt{1}] = {2.0};
  d.house_scratch.resize(2);
  d.merchant_scratch.resize(3);
  d.dearth_morning = std::make_shared<const merchants::round::DearthMorning>();
  d.kept_lists = {{1, 2}};
  d.population.history = {1, 1, 1};
  d.notes = {"kept"};
  d.places["Lin'an"] = ids::Mkt{2};
  d.arrears = {4};
  d.threads = 6;
  auto plan = d.diet_plan;
  d.refresh(w, s);
  EXPECT_EQ(d.day_records, salt::MakerPrices{});
  EXPECT_TRUE(d.market_values.empty());
  EXPECT_TRUE(d.house_scratch.empty());
  EXPECT_TRUE(d.merchant_scratch.empty());
  EXPECT_FALSE(d.dearth_morning);
  EXPECT_TRUE(d.kept_lists.empty());
  EXPECT_TRUE(d.population.history.empty()) << "the state shows no war flags";
  EXPECT_NE(d.diet_plan, plan) << "a new shared plan";
  EXPECT_EQ(d.notes, std::vector<std::string>{"kept"});
  EXPECT_EQ(d.places.size(), 1u);
  EXPECT_EQ(d.arrears, std::vector<std::int64_t>{4});
  EXPECT_EQ(d.threads, 6u);
}

}  // namespace t_derived
}  // namespace sim::derived
