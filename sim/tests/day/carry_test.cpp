#include "day/carry.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "derived.hpp"
#include "../least_world.hpp"
#include "state.hpp"

namespace sim::day::carry {
namespace t_day_carry {

struct Carrying : ::testing::Test {
  world::World w = testing::least_world();
  state::State s = state::State::make(w, 11);
  derived::Derived d = derived::Derived::rebuild(w, s);

  void fill() {
    d.day_records = {3, {{ids::Mkt{1}, {1, 2, 3}}}};
    d.market_values[ids::Mkt{2}] = {0.5};
    d.day_flag = 1;
    d.dearth_morning = std::make_shared<const merchants::round::DearthMorning>();
    d.curves.cfg.responses = {{1, 2, 0.75, 1}};
  }
};

TEST_F(Carrying, NothingAtTheSecondDoubleHour) {
  fill();
  EXPECT_FALSE(take(s, d));
}

TEST_F(Carrying, TakeThenRestoreGivesTheDayBack) {
  fill();
  s.hour = 9;
  auto c = take(s, d);
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->west_lodge_supplied);
  EXPECT_TRUE(c->dearth_morning);
  derived::Derived fresh = derived::Derived::rebuild(w, s);
  restore(s, fresh, *c);
  EXPECT_EQ(fresh.day_records, d.day_records);
  EXPECT_EQ(fresh.market_values, d.market_values);
  EXPECT_EQ(fresh.day_flag, 1);
  ASSERT_TRUE(fresh.dearth_morning);
  EXPECT_NE(fresh.dearth_morning, d.dearth_morning) << "a holder of its own";
  EXPECT_EQ(fresh.curves, d.curves) << "curves built from the carried responses";

  d.dearth_morning.reset();
  c = take(s, d);
  restore(s, fresh, *c);
  EXPECT_FALSE(fresh.dearth_morning);
}

TEST_F(Carrying, ANanResponseNeverEqualsItself) {
  d.curves.cfg.responses = {{1, 2, std::nan(""), 0}};
  s.hour = 4;
  auto c = take(s, d);
  ASSERT_TRUE(c);
  EXPECT_NE(c->salt_responses, d.curves.cfg.responses);
  restore(s, d, *c);
  ASSERT_EQ(d.curves.cfg.responses.size(), 1u);
  EXPECT_TRUE(std::isnan(d.curves.cfg.responses[0].exponent));
}

}  // namespace t_day_carry
}  // namespace sim::day::carry
