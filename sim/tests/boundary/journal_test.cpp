// The journal: reading its entries back, and replaying them onto a game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "boundary/game.hpp"
#include "day.hpp"
#include "played_game.hpp"

namespace sim::boundary {
namespace t_journal {

using journal::Entry;
using ::testing::StartsWith;

TEST(JournalEntries, ReadOnlyTheirVariantsKeys) {
  struct Case {
    std::string text;
    std::string error;  // the start of the message; empty: read
  };
  const std::vector<Case> cases = {
      {R"([{"kind":"order","day":3,"shichen":4,"order":{"type":"buy"},"house":"player",)"
       R"("ok":true,"reason":null,"detail":null,"now":true}])", ""},
      {R"([{"day":-1,"shichen":11,"kind":"day"},{"kind":"goOn","day":2,"shichen":0}])", ""},
      {R"([{"kind":"day","day":1,"shichen":2,"order":1,"order":2}])", ""},
      {R"([{"kind":"order","day":1,"shichen":2}])", "missing field `order`"},
      {R"([{"kind":"day","shichen":2}])", "missing field `day`"},
      {R"([{"day":1,"shichen":2}])", "missing field `kind`"},
      {R"([{"kind":"day","day":1,"day":2,"shichen":2}])", "duplicate field `day`"},
      {R"([{"kind":"order","day":1,"shichen":2,"order":{},"order":{}}])",
       "duplicate field `order`"},
      {R"([{"kind":"rule","day":1,"shichen":2}])",
       "unknown variant `rule`, expected one of `order`, `day`, `goOn`"},
      {R"([{"kind":"day","day":1,"shichen":256}])", "invalid value"},
      {R"([{"kind":"day","day":"1","shichen":2}])", "invalid type"},
      {R"({"kind":"day","day":1,"shichen":2})", "invalid type"},
      {R"([7])", "invalid type"},
  };
  for (const auto& c : cases) {
    auto read = journal::read_entries_text(c.text);
    if (c.error.empty()) {
      EXPECT_TRUE(read) << c.text << ": " << read.error().message;
    } else {
      ASSERT_FALSE(read) << c.text;
      EXPECT_THAT(read.error().message, StartsWith(c.error)) << c.text;
    }
  }
  auto first = journal::read_entries_text(cases[0].text);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), 1u);
  EXPECT_EQ((*first)[0].kind, Entry::Kind::Order);
  EXPECT_EQ((*first)[0].clock(), 3 * 12 + 4);
  EXPECT_EQ((*first)[0].order, boost::json::parse(R"({"type":"buy"})"));
  auto second = journal::read_entries(boost::json::parse(cases[1].text));
  ASSERT_TRUE(second) << second.error().message;
  EXPECT_EQ((*second)[0].kind, Entry::Kind::Day);
  EXPECT_EQ((*second)[0].clock(), -1);
  EXPECT_EQ((*second)[1].kind, Entry::Kind::GoOn);
  EXPECT_TRUE((*second)[1].order.is_null());
}

Entry at(Entry::Kind kind, std::int64_t clock, boost::json::value order = nullptr) {
  return Entry{kind, static_cast<std::int32_t>(clock / 12), static_cast<std::uint8_t>(clock % 12),
               std::move(order)};
}

std::int64_t clock_of(const Game& game) {
  return std::int64_t{game.sim.state.day} * 12 + game.sim.state.hour;
}

// A game standing at the fourth double-hour, with answers and journal from before.
Game at_hour_four() {
  Game game = played::stocked_game();
  while (game.sim.state.hour != 4) {
    auto r = day::tick(game.sim.world, game.sim.state, game.sim.derived);
    EXPECT_TRUE(r) << r.error().message;
  }
  game.results = {"earlier"};
  game.results_stale = true;
  game.journal = {"earlier"};
  return game;
}

void expect_emptied(const Game& game) {
  EXPECT_TRUE(game.journal.empty());
  EXPECT_TRUE(game.results.empty());
  EXPECT_FALSE(game.results_stale);
}

TEST(Replay, AnEmptyListOnlyEmptiesTheLogAndTheAnswers) {
  Game game = at_hour_four();
  const auto replay = game.replay_journal({});
  EXPECT_EQ(boost::json::serialize(replay.json()),
            R"({"applied":0,"days":0,"ticks":0,"stopped":null})");
  expect_emptied(game);
}

TEST(Replay, SkipsWhatCameBeforeAndStopsAtWhatFallsBehind) {
  Game game = at_hour_four();
  const auto c = clock_of(game);
  const auto day = game.sim.state.day;
  const std::vector<Entry> entries = {
      at(Entry::Kind::Day, c - 1),
      at(Entry::Kind::Day, c),
      at(Entry::Kind::Day, c + 2),
      at(Entry::Kind::Day, c - 3),  // before the start: skipped, not a stop
      at(Entry::Kind::Day, c + 1),
      at(Entry::Kind::Day, c + 5),
  };
  const auto replay = game.replay_journal(entries);
  EXPECT_EQ(replay.applied, 2u);
  EXPECT_EQ(replay.ticks, 2u);
  EXPECT_EQ(replay.days, 0u);
  ASSERT_TRUE(replay.stopped);
  const auto& world = game.sim.world;
  EXPECT_EQ(*replay.stopped,
            (ReplayStop{4, day, 6,
                        fmt::format("journal entry at day {} {} precedes the clock at day {} {}",
                                    day, day::shichen_name(world, 5), day,
                                    day::shichen_name(world, 6))}));
  expect_emptied(game);
  EXPECT_EQ(boost::json::serialize(replay.json()),
            fmt::format(R"({{"applied":2,"days":0,"ticks":2,"stopped":{{"index":4,"day":{},)"
                        R"("shichen":6,"reason":"{}"}}}})",
                        day, replay.stopped->reason));
}

TEST(Replay, OrdersAtOneClockTimeApplyInListOrder) {
  for (const bool buy_first : {true, false}) {
    Game game = at_hour_four();
    const auto c = clock_of(game);
    // Both are refused, and each refusal leaves its message with the house.
    const auto buy = played::trade(game, "buy", 5, 0.01);
    const auto sell = played::trade(game, "sell", 5);
    const std::vector<Entry> entries = {at(Entry::Kind::Order, c + 1, buy_first ? buy : sell),
                                        at(Entry::Kind::Order, c + 1, buy_first ? sell : buy)};
    const auto replay = game.replay_journal(entries);
    // A refused order is applied as a refusal and counted.
    EXPECT_EQ(replay, (Replay{2, 0, 1, std::nullopt})) << buy_first;
    const auto texts = played::messages(game);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_THAT(texts[texts.size() - 2], StartsWith(buy_first ? "buy rejected" : "sell rejected"));
    EXPECT_THAT(texts.back(), StartsWith(buy_first ? "sell rejected" : "buy rejected"));
    expect_emptied(game);
  }
}

// The journal also holds other houses' orders and the orders the game applied without the
// player's hand; the game makes those again itself, so replay gives only the player's own.
TEST(Replay, GivesOnlyTheOrdersOfThePlayersHand) {
  Game game = at_hour_four();
  const auto c = clock_of(game);
  const auto sell = played::trade(game, "sell", 5);
  const auto written = [&](std::optional<std::string> house, bool now) {
    Entry e = at(Entry::Kind::Order, c + 1, sell);
    e.house = std::move(house);
    e.now = now;
    return e;
  };
  const std::vector<Entry> entries = {written("rival", true), written("player", false),
                                      written(std::string(), true), written("player", true),
                                      written(std::nullopt, false)};
  const std::size_t before = played::messages(game).size();
  const auto replay = game.replay_journal(entries);
  EXPECT_EQ(replay, (Replay{2, 0, 1, std::nullopt})) << "skipped entries are not counted";
  EXPECT_EQ(played::messages(game).size(), before + 2) << "two refusals told, no more";

  auto read = journal::read_entries_text(
      R"([{"kind":"order","day":0,"shichen":5,"order":{},"house":"player","now":true},
          {"kind":"order","day":0,"shichen":5,"order":{},"house":null},
          {"kind":"order","day":0,"shichen":5,"order":{},"now":1}])");
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_TRUE((*read)[0].replayed());
  EXPECT_FALSE((*read)[1].replayed()) << "a house that is not the player's";
  EXPECT_TRUE((*read)[2].replayed()) << "a host's entry without a house replays";
  EXPECT_FALSE((*read)[2].now);
}

TEST(Replay, StopsWithTheReasonAndTheEntry) {
  {
    // An order the parser refuses.
    Game game = at_hour_four();
    const auto c = clock_of(game);
    const auto replay = game.replay_journal(std::vector<Entry>{
        at(Entry::Kind::Day, c + 1), at(Entry::Kind::Order, c + 1, boost::json::parse(R"({"type":"fly"})"))});
    EXPECT_EQ(replay.applied, 1u);
    ASSERT_TRUE(replay.stopped);
    EXPECT_EQ(replay.stopped->index, 1u);
    EXPECT_THAT(replay.stopped->reason, ::testing::HasSubstr("fly"));
    expect_emptied(game);
  }
  {
    // Time cannot go on once the game has ended.
    Game game = at_hour_four();
    const auto c = clock_of(game);
    const auto day = game.sim.state.day;
    game.sim.state.ending.ended_on = day;
    const auto replay = game.replay_journal(std::vector<Entry>{at(Entry::Kind::Day, c),
                                                               at(Entry::Kind::Day, c + 13)});
    EXPECT_EQ(replay.applied, 1u);
    EXPECT_EQ(replay.ticks, 0u);
    ASSERT_TRUE(replay.stopped);
    EXPECT_EQ(*replay.stopped,
              (ReplayStop{1, day, 4,
                          fmt::format("time stopped on day {} {} before journal entry at day {}",
                                      day, day::shichen_name(game.sim.world, 4), day + 1)}));
  }
}

TEST(Replay, GoOnTakesEffectOnlyAfterTheEnd) {
  Game game = at_hour_four();
  const auto c = clock_of(game);
  auto replay = game.replay_journal(std::vector<Entry>{at(Entry::Kind::GoOn, c)});
  EXPECT_EQ(replay.applied, 1u);
  EXPECT_EQ(game.sim.state.ending.free_play, 0);
  EXPECT_EQ(game.sim.state.ending.going_on, 0);

  game.sim.state.ending.ended_on = game.sim.state.day;
  replay = game.replay_journal(
      std::vector<Entry>{at(Entry::Kind::GoOn, c), at(Entry::Kind::Day, c + 2)});
  EXPECT_EQ(replay, (Replay{2, 0, 2, std::nullopt}));
  EXPECT_EQ(game.sim.state.ending.free_play, 1);
  EXPECT_EQ(game.sim.state.ending.going_on, 1);
}

TEST(Replay, WatchingForArrivalIsRestoredEvenAfterAStop) {
  for (const bool stops : {false, true}) {
    Game game = at_hour_four();
    game.stop_on_arrival = true;
    const auto c = clock_of(game);
    if (stops) game.sim.state.ending.ended_on = game.sim.state.day;
    const auto replay = game.replay_journal(std::vector<Entry>{at(Entry::Kind::Day, c + 1)});
    EXPECT_EQ(replay.stopped.has_value(), stops);
    EXPECT_TRUE(game.stop_on_arrival);
  }
}

}  // namespace t_journal
}  // namespace sim::boundary
