#include <gtest/gtest.h>

#include <limits>

#include "core/num.hpp"
#include "core/numtext.hpp"

namespace t_core {

TEST(NumText, JsonFloatForms) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {30.0, "30.0"},
      {0.0005, "0.0005"},
      {40.0 / 3.0, "13.333333333333334"},
      {1.0 / 3.0, "0.3333333333333333"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1e15, "1000000000000000.0"},
      {1e16, "1e16"},
      {1.5e17, "1.5e17"},
      {0.00001, "0.00001"},
      {0.000001, "1e-6"},
      {1.5e-7, "1.5e-7"},
      {-2.5, "-2.5"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(sim::json_float(c.x), c.text) << c.text;
}

TEST(NumText, MessageAndIntegerForms) {
  EXPECT_EQ(sim::msg_float(30.0), "30");
  EXPECT_EQ(sim::msg_float(2.31), "2.31");
  EXPECT_EQ(sim::msg_float(1e21), "1000000000000000000000");
  EXPECT_EQ(sim::msg_float(1.5e-7), "0.00000015");
  EXPECT_EQ(sim::msg_float(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(sim::msg_float(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(sim::int_or_float(7.0), "7");
  EXPECT_EQ(sim::int_or_float(7.5), "7.5");
  EXPECT_EQ(sim::int_or_float(1e21), "1000000000000000000000");
  EXPECT_EQ(sim::int_or_float(-3.0), "-3");
}

TEST(Num, SaturatingConversions) {
  EXPECT_EQ(sim::sat_i64(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(sim::sat_i64(1e19), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(sim::sat_i64(9223372036854775808.0), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(sim::sat_i64(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(sim::sat_i64(-1e300), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(sim::sat_i64(-2.9), -2);
  EXPECT_EQ(sim::sat_u32(-1.0), 0u);
  EXPECT_EQ(sim::sat_u32(4294967296.0), 4294967295u);
  EXPECT_EQ(sim::sat_i32(2147483647.5), 2147483647);
}

}  // namespace t_core