// The day parts that call other modules: on which days they call and in what order, as a
// sink sees it in one tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "day.hpp"
#include "derived.hpp"
#include "../least_world.hpp"
#include "state.hpp"

namespace t_day_parts {

const std::vector<std::string> kYear = {"yearly / shocks", "yearly / sea year",
                                        "yearly: shocks, sea year"};
const std::vector<std::string> kMonth = {
    "monthly / vault loans", "monthly / households",  "monthly / practice",
    "monthly / houses",      "monthly / premises year", "monthly / dealers' dividends",
    "monthly / court tax",   "monthly / vouchers",    "monthly / neutral mint",
    "monthly / mint",        "monthly / court bill",  "monthly / neutral state",
    "monthly / beliefs",     "monthly / sea loans",   "monthly / court record",
    "monthly closes"};
const std::vector<std::string> kNoYear = {"yearly: shocks, sea year"};
const std::vector<std::string> kNoMonth = {"monthly closes"};
const std::vector<std::string> kNinth = {
    "convoys / workshops",
    "convoys / vault loans at term",  "convoys, workshops, loans",
    "foreign / foreign markets",      "foreign / foreign traders",
    "foreign / state sales",          "foreign markets, traders, flows"};

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

bool watched(std::string_view label) {
  return label == "yearly: shocks, sea year" || label == "monthly closes" ||
         label == "convoys, workshops, loans" || label == "foreign markets, traders, flows";
}

// What the log and the call trace see of these parts, in one sequence, in the tick that
// enters `hour` on `day`.
std::vector<std::string> seen(std::int32_t day, std::uint8_t hour) {
  const sim::world::World world = sim::testing::least_world();
  sim::state::State state = sim::state::State::make(world, 5);
  sim::derived::Derived derived = sim::derived::Derived::rebuild(world, state);
  state.day = day;
  state.hour = static_cast<std::uint8_t>(hour - 1);
  std::vector<std::string> got;
  derived.log_sink = [&](std::string_view label) {
    if (watched(label)) got.emplace_back(label);
  };
  derived.call_sink = [&](std::string_view label) { got.emplace_back(label); };
  auto r = sim::day::tick(world, state, derived);
  EXPECT_TRUE(r) << r.error().message;
  return got;
}

TEST(DayParts, YearAndMonthCallOnTheirDaysInOrder) {
  struct Case {
    std::int32_t day;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {0, join(kYear, kNoMonth)},       // the first day draws the year but closes no month
      {1, join(kNoYear, kNoMonth)},
      {29, join(kNoYear, kNoMonth)},
      {30, join(kNoYear, kMonth)},
      {330, join(kNoYear, kMonth)},
      {359, join(kNoYear, kNoMonth)},
      {360, join(kYear, kMonth)},       // the year before the month
      {390, join(kNoYear, kMonth)},
      {720, join(kYear, kMonth)},
      {745, join(kNoYear, kNoMonth)},
  };
  for (const Case& c : cases) EXPECT_EQ(seen(c.day, 3), c.want) << "day " << c.day;
}

TEST(DayParts, ConvoysAndForeignCallEveryDayInOrder) {
  for (std::int32_t day : {0, 30, 360, 361}) EXPECT_EQ(seen(day, 9), kNinth) << "day " << day;
  for (std::uint8_t hour : {4, 10, 11}) EXPECT_TRUE(seen(30, hour).empty()) << int{hour};
}

}  // namespace t_day_parts
