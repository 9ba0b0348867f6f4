// The era's starting dates: read and checked as the world is built, found by date text.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fmt/format.h>
#include <string>

#include "era.hpp"
#include "missions/dates_rec.hpp"
#include "world.hpp"
#include "../sample_world.hpp"

namespace sim::missions::dates {
namespace t_dates {

// An entry of the list with texts long enough to pass their checks.
std::string entry(std::string_view date, std::string_view seeds = "") {
  return fmt::format(
      R"({{"date": "{}", "title": {{"draft": {{"zh": "一月", "en": "A month"}}}},
          "description": {{"draft": {{"zh": "新年伊始各路商旅初动", "en": "The year begins and the roads open to trade"}}}}{}}})",
      date, seeds.empty() ? "" : fmt::format(R"(, "seeds": {})", seeds));
}

Result<world::World> world_with(const std::optional<std::string>& starting) {
  era::Era e = testing::sample_era();
  if (starting)
    e.era["startingDates"] = boost::json::parse(*starting);
  else
    e.era.erase("startingDates");
  return world::World::build(e);
}

std::string list(std::initializer_list<std::string> entries) {
  std::string out = R"({"dates": [)";
  bool first = true;
  for (const auto& e : entries) {
    out += (first ? "" : ",") + e;
    first = false;
  }
  return out + "]}";
}

TEST(StartingDates, TheSampleEraHasItsFirstDayAndOneLaterDate) {
  const world::World& w = testing::sample_world();
  ASSERT_EQ(w.start_dates.size(), 2u);
  EXPECT_EQ(w.start_dates[0].day, 0);
  EXPECT_EQ(w.start_dates[1].day, 30);
  EXPECT_EQ(w.start_dates[1].seeds, (std::vector<std::uint32_t>{7, 11}));
  auto at_later = at(w, "1080-02-01");
  ASSERT_TRUE(at_later) << at_later.error().message;
  EXPECT_EQ(at_later->date, "1080-02-01");
  EXPECT_EQ(at_later->title.draft.en, "The second month of the third Yuanfeng year");
  EXPECT_EQ(at(w, "1080-02").value().day, 30) << "the day of the month may be left out";
  EXPECT_EQ(at(w, "1080-03-01").error().message, "1080-03-01 is not one of the era's starting dates");
  EXPECT_EQ(at(w, "soon").error().message, "history: bad date soon");
}

TEST(StartingDates, AnEraWithoutThemStartsOnItsFirstDayOnly) {
  auto w = world_with(std::nullopt);
  ASSERT_TRUE(w) << w.error().message;
  ASSERT_EQ(w->start_dates.size(), 1u);
  EXPECT_EQ(w->start_dates[0].date, "1080-01-01");
  EXPECT_EQ(w->start_dates[0].day, 0);
  EXPECT_TRUE(w->start_dates[0].seeds.empty());
  EXPECT_EQ(at(*w, "1080-02-01").error().message, "1080-02-01 is not one of the era's starting dates");
}

TEST(StartingDates, AreSortedByDayAndChecked) {
  auto sorted = world_with(list({entry("1080-03-01", "[3]"), entry("1080-01-01"),
                                 entry("1080-02-01", "[1,2,3,4,5,6,7,8,9,10]")}));
  ASSERT_TRUE(sorted) << sorted.error().message;
  ASSERT_EQ(sorted->start_dates.size(), 3u);
  EXPECT_EQ(sorted->start_dates[0].day, 0);
  EXPECT_EQ(sorted->start_dates[1].day, 30);
  EXPECT_EQ(sorted->start_dates[2].day, 60);

  struct Case {
    std::string starting;
    std::string want;
  };
  const Case cases[] = {
      {R"({})", "startingDates.dates: invalid type: null, expected a sequence"},
      {R"([])", "startingDates.dates: invalid type: null, expected a sequence"},
      {list({entry("1080-01-01"), entry("1080-02-01")}),
       "the starting date 1080-02-01: a date after the era's first day lists one to 10 seeds, each once"},
      {list({entry("1080-01-01"), entry("1080-02-01", "[5,5]")}),
       "the starting date 1080-02-01: a date after the era's first day lists one to 10 seeds, each once"},
      {list({entry("1080-01-01"), entry("1080-02-01", "[1,2,3,4,5,6,7,8,9,10,11]")}),
       "the starting date 1080-02-01: a date after the era's first day lists one to 10 seeds, each once"},
      {list({entry("1080-01-01", "[1]")}),
       "the starting date 1080-01-01: the era's first day runs no years and lists no seeds"},
      {list({entry("1079-12-01", "[1]"), entry("1080-01-01")}),
       "the starting date 1079-12-01: before the era's first day"},
      {list({entry("1080-02-01", "[1]")}),
       "startingDates: the era's first day is its first starting date"},
      {R"({"dates": []})", "startingDates: the era's first day is its first starting date"},
      {list({entry("1080-01-01"), entry("1080-02-01", "[1]"), entry("1080-02", "[2]")}),
       "startingDates: two starting dates on one day"},
      {list({entry("1080-01-01"), entry("1080-13-01", "[1]")}),
       "the starting date 1080-13-01: history: bad date 1080-13-01"},
      {R"({"dates": [{"date": "1080-01-01", "title": {"draft": {"zh": "一", "en": "One"}}}]})",
       "startingDates.dates: missing field `description`"},
      {R"({"dates": [{"date": "1080-01-01", "when": 1, "title": {"draft": {"zh": "一", "en": "One"}}}]})",
       "startingDates.dates: unknown field `when`, expected one of `date`, `title`, "
       "`description`, `seeds`"},
  };
  for (const Case& c : cases) {
    auto w = world_with(c.starting);
    ASSERT_FALSE(w) << c.starting;
    // The world's build may put its own context first.
    const std::string& m = w.error().message;
    EXPECT_TRUE(m.size() >= c.want.size() && m.compare(m.size() - c.want.size(), c.want.size(), c.want) == 0)
        << m << "\nwant it to end with: " << c.want;
  }
}

}  // namespace t_dates
}  // namespace sim::missions::dates
