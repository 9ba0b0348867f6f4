// Running the open game: how progress is counted, when a run stops early, what each tick
// leaves in the boundary records, and the player's price-knowledge history.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "boundary/game.hpp"
#include "boundary/price_rows.hpp"
#include "day.hpp"
#include "orders/parse.hpp"
#include "plan/event_rec.hpp"
#include "played_game.hpp"
#include "save/slots.hpp"

namespace sim::boundary {
namespace t_run {

void tick_to(Game& game, std::uint8_t hour) {
  while (game.sim.state.hour != hour) {
    auto r = day::tick(game.sim.world, game.sim.state, game.sim.derived);
    ASSERT_TRUE(r) << r.error().message;
  }
}

TEST(Run, ProgressCountsDaysAtTheMorningAndTicksOutsideTheNight) {
  Game game = played::stocked_game();
  struct Case {
    std::uint8_t from;
    std::uint32_t n;
    bool days;
    RunReport want;
    std::uint8_t to;
  };
  const std::vector<Case> cases = {
      {5, 1, true, {1, 9, false}, 2},    // to the next morning
      {2, 1, true, {1, 12, false}, 2},   // a whole day
      {11, 1, false, {1, 3, false}, 2},  // the two night hours pass uncounted
      {0, 1, false, {0, 2, false}, 2},
      {4, 3, false, {0, 3, false}, 7},
      {10, 2, true, {2, 16, false}, 2},
      {6, 0, true, {0, 0, false}, 6},
      {6, 0, false, {0, 0, false}, 6},
  };
  for (const auto& c : cases) {
    tick_to(game, c.from);
    const auto day = game.sim.state.day;
    auto report = game.run(c.n, c.days);
    ASSERT_TRUE(report) << report.error().message;
    EXPECT_EQ(*report, c.want) << "from " << int{c.from} << " n " << c.n << " days " << c.days;
    EXPECT_EQ(game.sim.state.hour, c.to);
    EXPECT_EQ(game.sim.state.day, day + static_cast<std::int32_t>(c.want.days));
  }
  EXPECT_EQ(boost::json::serialize(RunReport{1, 9, true}.json()),
            R"({"days":1,"ticks":9,"paused":true})");
}

TEST(Run, StopsForTheEndOfTheGameAndOfThePlayersHouse) {
  Game game = played::stocked_game();
  auto& state = game.sim.state;
  state.ending.ended_on = state.day;
  auto r = game.run(5, true);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (RunReport{0, 0, true}));

  // Going on after the end lets time run again.
  state.ending.free_play = 1;
  state.ending.going_on = 1;
  r = game.run(1, false);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->paused);
  EXPECT_GT(r->ticks, 0u);

  // A house that has ended stops the run after the tick that finds it so.
  state.houses.list[0].ended = house::Ended{state.day, "bankrupt"};
  r = game.run(5, true);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (RunReport{r->days, 1, true}));
}

TEST(Run, TheDaysAppliedOrdersAreAnsweredAtTheThirdHour) {
  Game game = played::stocked_game();
  auto& state = game.sim.state;
  tick_to(game, 0);
  auto order = orders::protocol::order(game.sim.world, orders::protocol::Ids::state(state),
                                       played::trade(game, "buy", 5));
  ASSERT_TRUE(order) << order.error().message;
  state.commands.push_back(orders::Command{state.next_id++, ids::HouseIx{0}, *order});
  game.results = {"yesterday"};
  game.results_stale = true;
  const auto cash = played::cash(game);

  auto r = game.run(1, false);  // hours 1 and 2
  ASSERT_TRUE(r);
  EXPECT_EQ(game.results, std::vector<boost::json::value>{"yesterday"});
  r = game.run(1, false);  // hour 3
  ASSERT_TRUE(r);
  ASSERT_EQ(game.sim.state.hour, 3);
  EXPECT_LT(played::cash(game), cash);
  ASSERT_EQ(game.results.size(), 1u);
  EXPECT_EQ(game.results[0].at("ok"), true);
  EXPECT_FALSE(game.results[0].as_object().contains("moved"));
  EXPECT_FALSE(game.results_stale);
  ASSERT_EQ(game.journal.size(), 1u);
  EXPECT_FALSE(game.journal[0].as_object().contains("now"));

  // The list is left in place but answered once; a new day marks the answers stale.
  tick_to(game, 11);
  r = game.run(1, false);
  ASSERT_TRUE(r);
  EXPECT_TRUE(game.results_stale);
  EXPECT_EQ(game.journal.size(), 1u);
}

TEST(Run, PlanEventsMoveIntoTheJournalEachTick) {
  Game game = played::stocked_game();
  game.sim.derived.plan_events.push_back(plan::Event{plan::ReviewEvent{ids::HouseIx{0}, 3, {}}});
  game.sim.derived.plan_events.push_back(plan::Event{plan::ReviewEvent{ids::HouseIx{0}, 4, {}}});
  tick_to(game, 4);
  auto r = game.run(1, false);
  ASSERT_TRUE(r);
  EXPECT_TRUE(game.sim.derived.plan_events.empty());
  ASSERT_EQ(game.journal.size(), 2u);
  EXPECT_EQ(game.journal[0].at("kind"), "review");
  EXPECT_EQ(game.journal[0].at("day"), 3);
  EXPECT_EQ(game.journal[1].at("day"), 4);
}

// ---- the price-knowledge rows ----

constexpr std::size_t kMarkets = 3;

TEST(PriceRows, AgesOfTheDayJustEnded) {
  std::vector<std::uint32_t> days;
  std::vector<std::vector<std::uint8_t>> ages;
  const std::vector<std::int32_t> known = {400, 100, 390};
  // Market 2 lies abroad with a quote the house does not know.
  const auto abroad = [](std::size_t m) { return m == 2; };
  price_rows::write(days, ages, 400, known, kMarkets, abroad);
  ASSERT_EQ(days.size(), kPriceDays);
  ASSERT_EQ(ages.size(), kPriceDays);
  EXPECT_EQ(days[400 % 90], 400u);
  EXPECT_EQ(ages[400 % 90], (std::vector<std::uint8_t>{0, 255, 255}));
  EXPECT_EQ(std::count(days.begin(), days.end(), kNoPriceDay), 89);

  // Knowledge newer than the day counts as fresh.
  price_rows::write(days, ages, 401, std::vector<std::int32_t>{405, 300, 390}, kMarkets, nullptr);
  EXPECT_EQ(ages[401 % 90], (std::vector<std::uint8_t>{0, 101, 11}));
  EXPECT_EQ(ages[400 % 90], (std::vector<std::uint8_t>{0, 255, 255}));

  // A list that does not cover every market writes nothing.
  price_rows::write(days, ages, 402, std::vector<std::int32_t>{402, 402}, kMarkets, nullptr);
  EXPECT_EQ(days[402 % 90], kNoPriceDay);

  // Another market count lays the table out afresh.
  price_rows::write(days, ages, 403, std::vector<std::int32_t>{403, 403, 403, 403}, 4, nullptr);
  EXPECT_EQ(days[400 % 90], kNoPriceDay);
  EXPECT_EQ(days[403 % 90], 403u);
  EXPECT_EQ(ages[0].size(), 4u);
}

TEST(PriceRows, HistoryReadsThePricesAsTheHouseKnewThem) {
  std::vector<std::uint32_t> days;
  std::vector<std::vector<std::uint8_t>> ages;
  // Market 1 on day 100 known from day 98; on 101 from 101; on 102 from 90; on 103 from 100.
  for (const auto& [day, known] : std::vector<std::pair<std::int32_t, std::int32_t>>{
           {100, 98}, {101, 101}, {102, 90}, {103, 100}})
    price_rows::write(days, ages, day, std::vector<std::int32_t>{0, known, 0}, kMarkets, nullptr);

  // Four slots of two goods per market; day 90 has fallen out of them.
  save::DaySlots slots;
  slots.width = 2;
  slots.slot_days = {100, 101, 98, 99};
  slots.fields.assign(1, std::vector<std::vector<std::uint32_t>>(4));
  slots.fields[0][1] = {0, 0, 1250, 7, 0, 0};  // day 101
  slots.fields[0][2] = {0, 0, 999, 8, 0, 0};   // day 98
  slots.fields[0][0] = {0, 0};                 // day 100 does not reach market 1

  const auto h = price_rows::history(days, ages, 104, kMarkets, 1, 0, &slots);
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0].at("day"), 100);
  EXPECT_EQ(h[0].at("asOf"), 98);
  EXPECT_EQ(h[0].at("price").as_double(), 9.99);
  EXPECT_EQ(h[1].at("day"), 101);
  EXPECT_EQ(h[1].at("asOf"), 101);
  EXPECT_EQ(h[1].at("price").as_double(), 12.5);
  const auto other = price_rows::history(days, ages, 104, kMarkets, 1, 1, &slots);
  ASSERT_EQ(other.size(), 2u);
  EXPECT_EQ(other[0].at("price").as_double(), 0.08);
  // Until day 101 is over, its row is not asked for.
  EXPECT_EQ(price_rows::history(days, ages, 101, kMarkets, 1, 0, &slots).size(), 1u);
  // No slots, a market beyond the table, a good beyond the slots' width: nothing.
  EXPECT_TRUE(price_rows::history(days, ages, 104, kMarkets, 1, 0, nullptr).empty());
  EXPECT_TRUE(price_rows::history(days, ages, 104, kMarkets, 3, 0, &slots).empty());
  EXPECT_TRUE(price_rows::history(days, ages, 104, kMarkets, 1, 2, &slots).empty());
  // More than 90 days on, the rows have fallen out of the window.
  EXPECT_TRUE(price_rows::history(days, ages, 200, kMarkets, 1, 0, &slots).empty());
}

TEST(PriceRows, TheGameAnswersNothingForAnUnknownGoodOrMarket) {
  Game game = played::stocked_game();
  EXPECT_TRUE(game.price_history(0, "no such good").as_array().empty());
  EXPECT_TRUE(game.price_history(1u << 20, "rice").as_array().empty());
}

}  // namespace t_run
}  // namespace sim::boundary
