// The day's two tables as the day runs them: the day parts of each hour and the hook rows of
// each slot, in order, with the hooks each row carries; and the labels a profiling sink sees.
#include "day/tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "day.hpp"
#include "derived.hpp"
#include "../least_world.hpp"
#include "state.hpp"

namespace t_day_tables {

using sim::day::tables::DAY_PARTS;
using sim::day::tables::HOOKS;
using sim::day::tables::HookSlot;

// Day parts by hour; "@slot" stands for the row that runs that hook slot.
const std::vector<std::pair<int, std::vector<std::string>>> kParts = {
    {3,
     {"market arrivals", "councillors leaving their seats", "handling counts", "commands",
      "followed officials", "a mission's morning", "falls", "official careers", "labour",
      "yearly: shocks, sea year", "new-year commendations", "monthly closes", "court offers",
      "storm bulletins", "@close"}},
    {4, {"production and pops", "crop purchases at harvest", "@markets"}},
    {9,
     {"convoys, workshops, loans", "@convoys", "realm crop purchases", "NPC merchants",
      "foreign markets, traders, flows", "@merchants"}},
    {10, {"automated reviews", "house automation", "@automation", "events", "@events",
          "mission answers"}},
    {11, {"information buffer", "requests in a dearth", "merchant working coin",
          "house working coin", "ledger check"}},
};

// Hook rows: name, the hooks it has (Y yearly, M monthly, D daily), slot.
struct Row {
  std::string_view name;
  std::string_view hooks;
  std::string_view slot;
};
const Row kHooks[] = {
    {"shops", "MD", "close"},          {"caoyun", "YMD", "close"},
    {"fayun", "YMD", "close"},         {"guilds", "M", "close"},
    {"frontier", "YD", "close"},       {"relief answers", "D", "close"},
    {"twotax", "YMD", "close"},        {"fiscal", "YMD", "close"},
    {"levies", "YM", "close"},         {"population", "MD", "close"},
    {"relief reports", "M", "close"},  {"tax register", "M", "close"},
    {"pops", "M", "close"},            {"offices", "YM", "close"},
    {"industry", "YM", "close"},       {"land", "M", "close"},
    {"history", "D", "close"},         {"placeTrust", "D", "close"},
    {"weather", "D", "close"},         {"bands", "D", "close"},
    {"policies", "YD", "close"},       {"grainOrders", "D", "close"},
    {"changpingFamine", "M", "close"}, {"lending", "D", "close"},
    {"grainLoans", "M", "close"},      {"farm advances", "D", "close"},
    {"landPledge", "M", "close"},      {"shiyi", "D", "close"},
    {"money", "M", "close"},           {"border", "D", "close"},
    {"ending", "M", "close"},          {"letters", "M", "close"},
    {"store-grain-loss", "M", "close"}, {"firm", "YMD", "close"},
    {"debts", "M", "close"},           {"agency", "M", "close"},
    {"council", "M", "close"},         {"regard", "MD", "close"},
    {"informing", "D", "close"},       {"posts", "MD", "close"},
    {"seat", "MD", "close"},           {"toll", "M", "close"},
    {"coin", "YM", "close"},           {"shangshui", "Y", "close"},
    {"saltOrders", "D", "close"},      {"saltLaid", "MD", "close"},
    {"frontier", "D", "markets"},      {"twotax", "D", "markets"},
    {"fiscal", "D", "markets"},        {"policies", "D", "markets"},
    {"changping", "D", "markets"},     {"shiyi", "D", "markets"},
    {"offices", "D", "markets"},       {"polities", "D", "markets"},
    {"border", "D", "markets"},        {"policies", "D", "convoys"},
    {"border", "D", "convoys"},        {"letters", "D", "convoys"},
    {"keeper", "YD", "convoys"},       {"sea", "D", "merchants"},
    {"salt", "D", "merchants"},        {"money", "D", "merchants"},
    {"border", "D", "merchants"},      {"premises", "D", "merchants"},
    {"merchant-payroll", "D", "merchants"}, {"tradeCredit", "D", "merchants"},
    {"plan", "D", "automation"},       {"labour", "D", "events"},
    {"guilds", "D", "events"},         {"shop guild sales", "D", "events"},
    {"counter", "D", "events"},        {"border", "D", "events"},
    {"news", "D", "events"},           {"missions", "D", "events"},
    {"letters", "D", "events"},        {"plan", "D", "events"},
    {"agency", "D", "events"},
};

std::string part_text(const sim::day::tables::DayPart& p) {
  return p.runs_slot() ? "@" + std::string(sim::day::tables::slot_name(p.slot)) : std::string(p.name);
}

TEST(DayTables, TheHoursRunTheirPartsInOrder) {
  std::vector<std::string> all;
  for (const auto& [hour, names] : kParts) {
    std::vector<std::string> got;
    for (const auto& p : sim::day::parts_at(static_cast<std::uint8_t>(hour)))
      got.push_back(part_text(p));
    EXPECT_EQ(got, names) << "hour " << hour;
    all.insert(all.end(), names.begin(), names.end());
  }
  ASSERT_EQ(DAY_PARTS.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(part_text(DAY_PARTS[i]), all[i]) << i;
  for (int hour : {0, 1, 2, 5, 6, 7, 8, 12, 255})
    EXPECT_TRUE(sim::day::parts_at(static_cast<std::uint8_t>(hour)).empty()) << "hour " << hour;
}

TEST(DayTables, HookRowsWithTheirHooksAndSlots) {
  ASSERT_EQ(HOOKS.size(), std::size(kHooks));
  for (std::size_t i = 0; i < HOOKS.size(); ++i) {
    const auto& row = HOOKS[i];
    std::string hooks;
    if (row.yearly) hooks += 'Y';
    if (row.monthly) hooks += 'M';
    if (row.daily) hooks += 'D';
    EXPECT_EQ(row.name, kHooks[i].name) << "row " << i + 1;
    EXPECT_EQ(hooks, kHooks[i].hooks) << "row " << i + 1;
    EXPECT_EQ(sim::day::tables::slot_name(row.slot), kHooks[i].slot) << "row " << i + 1;
  }
}

TEST(DayTables, ASinkSeesADayInTableOrder) {
  std::vector<std::string> want;
  for (int hour : {3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2}) {
    if (hour == 0) want.emplace_back("after the day: access, remittance");
    for (const auto& [h, names] : kParts) {
      if (h != hour) continue;
      for (const std::string& name : names) {
        if (name[0] != '@') {
          want.push_back(name);
          continue;
        }
        for (const Row& row : kHooks)
          if (row.slot == name.substr(1))
            want.push_back("hook " + std::string(row.slot) + ": " + std::string(row.name));
      }
    }
  }
  const sim::world::World world = sim::testing::least_world();
  sim::state::State state = sim::state::State::make(world, 3);
  sim::derived::Derived derived = sim::derived::Derived::rebuild(world, state);
  std::vector<std::string> got;
  // The log holds the fixed labels only: the day parts' own calls go elsewhere.
  derived.log_sink = [&](std::string_view label) { got.emplace_back(label); };
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(sim::day::tick(world, state, derived)) << i;
  EXPECT_EQ(got, want);
  EXPECT_EQ(std::count_if(got.begin(), got.end(),
                          [](const std::string& s) { return s.starts_with("hook close: "); }),
            46);
}

}  // namespace t_day_tables
