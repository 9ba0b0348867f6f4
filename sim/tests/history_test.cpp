// The era calendar: dates of the era data as game days.
#include "history.hpp"

#include <gtest/gtest.h>

namespace sim::history {
namespace t_history {

TEST(CalendarDay, DaysFromTheOriginYear) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"1127-01-01", 0},  {"1127-02", 30},      {"1127-12-30", 359},
      {"1126-12-30", -1}, {"1130-03-05", 1144},
  };
  for (auto [text, day] : cases) {
    auto d = calendar_day(text, 1127, 360, 30);
    ASSERT_TRUE(d) << text << ": " << d.error().message;
    EXPECT_EQ(*d, day) << text;
  }
  EXPECT_EQ(*calendar_day("0001-01-01", 1e10, 360, 30), std::numeric_limits<std::int32_t>::min())
      << "saturates";
}

TEST(CalendarDay, RefusesWhatIsNoSuchDate) {
  for (const char* text : {"1127-13-01", "1127-00-05", "1127-01-00", "1127-01-31", "1127-1-01",
                           "127-01-01", "01127-01-01", "+127-01-01", "-127-01-01", "1127",
                           "1127-01-01-", "1127-01-01-01", "1127-0a-01", "", "1127--01"}) {
    auto d = calendar_day(text, 1127, 360, 30);
    ASSERT_FALSE(d) << text;
    EXPECT_EQ(d.error().message, fmt::format("history: bad date {}", text));
  }
}

}  // namespace t_history
}  // namespace sim::history
