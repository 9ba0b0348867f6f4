// The host's named requests: the names answered, how arguments are read, and the requests
// answered without a handler of their own.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "boundary/dispatch.hpp"
#include "boundary/game.hpp"
#include "house_rec.hpp"
#include "market_rec.hpp"
#include "../sample_world.hpp"

namespace sim::boundary {
namespace t_dispatch {

using state::SaveMode;

// One game of the sample era, opened once; each test works on its own copy.
Game fresh() {
  static const Game opened = [] {
    auto g = Game::new_with_opening(testing::sample_era(), 7, SeatChoice{"Hangzhou"},
                                    situations::Mode::Historical,
                                    house::open::Opening::DistantTrader);
    if (!g) ADD_FAILURE() << g.error().message;
    return std::move(*g);
  }();
  return opened;
}

boost::json::value js(std::string_view text) { return boost::json::parse(text); }

// The answer as compact JSON, or "error: " and the message.
std::string answer(Game& g, std::string_view name, std::string_view args) {
  auto r = g.call(name, js(args));
  return r ? boost::json::serialize(*r) : "error: " + r.error().message;
}

// What a request may change, beside the state.
struct Boundary {
  bool stop_on_arrival;
  bool has_achievements;
  std::size_t journal;
  bool operator==(const Boundary&) const = default;
};
Boundary boundary_of(const Game& g) {
  return {g.stop_on_arrival, g.achievements.has_value(), g.journal.size()};
}

TEST(Dispatch, EveryNameReachesItsReadersAndItsHandler) {
  // Arguments that are no object: required texts and numbers fail naming their key,
  // optional values read as null and a house argument means the player's house.
  struct Case {
    const char* name;
    const char* want;
  };
  const Case cases[] = {
      {"end", "null"},
      {"goOn", "null"},
      {"check", "error: house: a string is needed"},
      {"probe", "{\"day\":0,\"pending\":[],..."},
      {"ledger", "{\"books\":{\"days\":[],..."},
      {"haggle", "error: convoy: a string is needed"},
      {"status", "error: status: not available yet"},
      {"preview", "error: slot: a string is needed"},
      {"history", "error: entry: a string is needed"},
      {"steward", "error: system: a string is needed"},
      {"testNote", "error: area: a number is needed"},
      {"agentAct", "error: house: a string is needed"},
      {"planCheck", "[]"},
      {"tripQuote", "error: convoy: a string is needed"},
      {"rollAgain", "error: number: a string is needed"},
      {"worldView", "error: worldView: not available yet"},
      {"agentView", "error: agentView: not available yet"},
      {"houseView", "error: houseView: not available yet"},
      {"routeView", "error: routeView: not available yet"},
      {"trueStock", "error: market: a number is needed"},
      {"rollOnLoad", R"({"day":0,"saveMode":"ordinary","on":false})"},
      {"raiseEvent", "error: def: a string is needed"},
      {"pricesView", "error: pricesView: not available yet"},
      {"autoChoose", "error: event: a string is needed"},
      {"realmHouses", "[{\"id\":\"player\",..."},
      {"achievements", "[]"},
      {"priceHistory", "error: market: a number is needed"},
      {"stopOnArrival", "null"},
      {"testWarehouse", "error: house: a string is needed"},
      {"releaseOneSave", R"("ordinary")"},
      {"testEmptyConvoy", "error: house: a string is needed"},
      {"decisionSnapshot", "error: decisionSnapshot: not available yet"},
  };
  const Game before = fresh();
  for (const char* args : {"null", "[1, 2]", "\"house\"", "7"}) {
    for (const Case& c : cases) {
      Game g = before;
      // A want ending in "..." is the start of a longer answer.
      const std::string_view want = c.want;
      if (want.ends_with("..."))
        EXPECT_EQ(answer(g, c.name, args).substr(0, want.size() - 3), want.substr(0, want.size() - 3))
            << c.name << " with " << args;
      else
        EXPECT_EQ(answer(g, c.name, args), c.want) << c.name << " with " << args;
      // Ending the game and switching the achievements on are what those two are for.
      const std::string_view name = c.name;
      if (name == "end" || name == "achievements") continue;
      EXPECT_TRUE(g.sim.state == before.sim.state) << c.name << " changed the state";
      EXPECT_EQ(boundary_of(g), boundary_of(before)) << c.name;
    }
  }
}

TEST(Dispatch, NamesOutsideTheTableAreRefusedByTheNameReceived) {
  Game g = fresh();
  for (const char* name : {"End", "en", "ends", "goon", "rollagain", "RollAgain",
                           "decisionSnapshots", "decisionSnapsho", "", "call", "end "}) {
    EXPECT_EQ(answer(g, name, "{}"), std::string("error: the core answers no request ") + name);
  }
}

TEST(Dispatch, TextsAndNumbersAreReadOnlyFromTheirOwnTypes) {
  using requests::num;
  using requests::text;
  const auto args = js(R"({"t": "x", "i": -3, "u": 18446744073709551615, "f": 2.5,
                           "n": null, "b": true, "s": "4", "o": {}})");
  EXPECT_EQ(*text(args, "t"), "x");
  for (const char* key : {"i", "f", "n", "b", "o", "absent"})
    EXPECT_EQ(text(args, key).error().message, std::string(key) + ": a string is needed");
  EXPECT_EQ(*num(args, "i"), -3.0);
  EXPECT_EQ(*num(args, "u"), 18446744073709551615.0);
  EXPECT_EQ(*num(args, "f"), 2.5);
  for (const char* key : {"t", "s", "n", "b", "o", "absent"})
    EXPECT_EQ(num(args, key).error().message, std::string(key) + ": a number is needed");
  EXPECT_EQ(requests::value_at(args, "b"), boost::json::value(true));
  EXPECT_TRUE(requests::value_at(args, "absent").is_null());
  EXPECT_TRUE(requests::value_at(js("[1]"), "b").is_null());
}

TEST(Dispatch, WholeNumbersTruncateAndSaturate) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    double x;
    std::uint64_t want;
  };
  const Case cases[] = {
      {2.9, 2},
      {-3, 0},
      {-0.5, 0},
      {std::nan(""), 0},
      {-std::numeric_limits<double>::infinity(), 0},
      {18446744073709549568.0, 18446744073709549568u},  // the largest double below 2^64
      {18446744073709551616.0, kMax},
      {1e300, kMax},
  };
  for (const Case& c : cases) EXPECT_EQ(requests::whole(c.x), c.want) << c.x;
}

TEST(Dispatch, RollNumbersAreUnsignedDecimalTexts) {
  struct Case {
    const char* text;
    std::optional<std::uint64_t> want;
  };
  const Case cases[] = {
      {"42", 42},
      {"+42", 42},
      {"007", 7},
      {"0", 0},
      {"18446744073709551615", 18446744073709551615u},
      {"18446744073709551616", {}},
      {"99999999999999999999", {}},
      {"", {}},
      {"+", {}},
      {"-1", {}},
      {"++1", {}},
      {" 1", {}},
      {"1e3", {}},
      {"12a", {}},
  };
  for (const Case& c : cases) {
    auto n = requests::roll_number(c.text);
    if (c.want) {
      ASSERT_TRUE(n) << c.text;
      EXPECT_EQ(*n, *c.want) << c.text;
    } else {
      ASSERT_FALSE(n) << c.text;
      EXPECT_EQ(n.error().message, "invalid roll number") << c.text;
    }
  }
}

TEST(Dispatch, AHouseIsNamedByItsIdOrIsThePlayers) {
  Game g = fresh();
  auto& houses = g.sim.state.houses.list;
  ASSERT_EQ(houses.size(), 1u);
  ASSERT_TRUE(houses.front().is_player);
  // A player's house after another house, and a later house under the same id.
  house::House other = houses.front();
  other.is_player = false;
  other.id = "other";
  houses.insert(houses.begin(), other);
  houses.push_back(other);
  EXPECT_EQ(g.house_of(js(R"({"house": "other"})"))->i(), 0u);
  EXPECT_EQ(g.house_of(js(R"({"house": 1})"))->i(), 1u);
  EXPECT_EQ(g.house_of(js("null"))->i(), 1u);
  EXPECT_EQ(g.house_of(js(R"({"house": "Other"})")).error().message, "no house Other");
  EXPECT_EQ(g.house_of(js(R"({"house": ""})")).error().message, "no house ");

  // The steward reads its house before its system, and the system's name after that.
  EXPECT_EQ(answer(g, "steward", R"({"house": "nobody", "system": 5})"),
            "error: no house nobody");
  EXPECT_EQ(answer(g, "steward", R"({"house": 3, "system": "trades"})"),
            "error: no system trades");
  EXPECT_EQ(answer(g, "steward", R"({"house": 3, "system": "kin"})").rfind(R"({"day":)", 0), 0u);
  // "check" and "agentAct" name their house as a text and never fall back to the player's.
  EXPECT_EQ(answer(g, "check", R"({"house": 3})"), "error: house: a string is needed");
  EXPECT_EQ(answer(g, "agentAct", R"({"order": {}})"), "error: house: a string is needed");

  for (auto& h : g.sim.state.houses.list) h.is_player = false;
  EXPECT_EQ(g.house_of(js("{}")).error().message, "no player's house");
  EXPECT_EQ(g.house_of(js(R"({"house": "other"})"))->i(), 0u);
  EXPECT_EQ(answer(g, "houseView", "{}"), "error: no player's house");
}

TEST(Dispatch, TheLaterHandlersReadTheirArgumentsFirst) {
  Game g = fresh();
  struct Case {
    const char* name;
    const char* args;
    const char* want;
  };
  const Case cases[] = {
      {"preview", R"({"slot": "a", "house": 4})", R"("")"},
      {"history", R"({"entry": 1})", "error: entry: a string is needed"},
      {"history", R"({"entry": "famine"})", "null"},
      {"testNote", R"({"area": 1})", "error: value: a number is needed"},
      {"testNote", R"({"area": 200, "value": 0.5})", "null"},
      {"raiseEvent", R"({"def": "flood", "house": false})", "false"},
      {"testWarehouse", R"({"house": "h"})", "error: market: a number is needed"},
      {"testWarehouse", R"({"house": "h", "market": 1})", "null"},
      {"testEmptyConvoy", R"({"house": "h"})", "null"},
      {"priceHistory", R"({"market": 1})", "error: good: a string is needed"},
      {"priceHistory", R"({"good": "rice"})", "error: market: a number is needed"},
      {"autoChoose", R"({"house": "nobody", "event": "e1"})", "error: no house nobody"},
      {"tripQuote", R"({"house": "nobody"})", "error: no house nobody"},
  };
  const Game before = g;
  for (const Case& c : cases) {
    EXPECT_EQ(answer(g, c.name, c.args), c.want) << c.name << " " << c.args;
    EXPECT_TRUE(g.sim.state == before.sim.state) << c.name;
  }
}

TEST(Dispatch, RollAgainAnswersTheNumberAsText) {
  Game g = fresh();
  g.sim.state.day = 12;
  EXPECT_EQ(answer(g, "rollAgain", R"({"number": "+18446744073709551615"})"),
            R"({"day":12,"number":"18446744073709551615"})");
  ASSERT_EQ(g.sim.state.rolls.size(), 1u);
  EXPECT_EQ(g.sim.state.rolls.back().nonce, 18446744073709551615u);

  for (const char* bad : {R"({"number": "-1"})", R"({"number": ""})", R"({"number": 5})"}) {
    const Game before = g;
    EXPECT_NE(answer(g, "rollAgain", bad).find("error: "), std::string::npos);
    EXPECT_TRUE(g.sim.state == before.sim.state) << bad;
  }
  EXPECT_EQ(answer(g, "rollAgain", R"({"number": "x"})"), "error: invalid roll number");

  g.sim.state.save_mode = SaveMode::OneSave;
  const Game before = g;
  EXPECT_EQ(answer(g, "rollAgain", R"({"number": "3"})"),
            "error: A one-save game cannot roll again.");
  EXPECT_TRUE(g.sim.state == before.sim.state);
}

TEST(Dispatch, TrueStockRefusesCountyMarketsAndReadsTheGrid) {
  Game g = fresh();
  const world::World& w = g.sim.world;
  // Until the grid is laid out it holds no stock anywhere.
  auto empty = g.call("trueStock", js(R"({"market": 0})"));
  ASSERT_TRUE(empty) << empty.error().message;
  ASSERT_EQ(empty->as_object().size(), w.goods.size());
  for (const auto& kv : empty->as_object()) EXPECT_EQ(kv.value(), boost::json::value(0.0));

  g.sim.state.markets = market::Markets::make(w.all_markets, w.goods.size());
  const ids::Good last{static_cast<ids::Good::rep>(w.goods.size() - 1)};
  g.sim.state.markets.stock[g.sim.state.markets.cell(ids::Mkt{2}, last)] = 1'500'000;
  g.sim.state.markets.stock[g.sim.state.markets.cell(ids::Mkt{0}, last)] = 250'000;
  const auto stock_at = [&](const char* args) {
    auto r = g.call("trueStock", js(args));
    EXPECT_TRUE(r) << r.error().message;
    return r ? r->as_object() : boost::json::object{};
  };
  const auto at2 = stock_at(R"({"market": 2.9})");
  ASSERT_EQ(at2.size(), w.goods.size());
  std::size_t i = 0;
  for (const auto& kv : at2) EXPECT_EQ(std::string_view(kv.key()), w.goods[i++].id);
  EXPECT_EQ(at2.at(w.goods.back().id), boost::json::value(1.5));
  EXPECT_EQ(stock_at(R"({"market": -3})").at(w.goods.back().id), boost::json::value(0.25));

  ASSERT_GT(w.county_count, 0u);
  ASSERT_EQ(w.first_county(), w.market_count);
  for (std::uint64_t m : {w.market_count, w.all_markets - 1}) {
    boost::json::object args;
    args["market"] = m;
    auto r = g.call("trueStock", args);
    ASSERT_FALSE(r) << m;
    EXPECT_EQ(r.error().message, "no province " + std::to_string(m));
  }
  EXPECT_EQ(answer(g, "trueStock", R"({"market": 1e30})"),
            "error: no province 18446744073709551615");
}

TEST(Dispatch, RollOnLoadSwitchesWithinTheModesBase) {
  struct Case {
    SaveMode from;
    const char* args;
    const char* want;
    SaveMode to;
  };
  const Case cases[] = {
      {SaveMode::Ordinary, "{}", R"({"day":9,"saveMode":"ordinary","on":false})", SaveMode::Ordinary},
      {SaveMode::Ordinary, R"({"on": true})", R"({"day":9,"saveMode":"ordinary","on":true})", SaveMode::Mode3},
      {SaveMode::Mode3, R"({"on": false})", R"({"day":9,"saveMode":"ordinary","on":false})", SaveMode::Ordinary},
      {SaveMode::Mode3, R"({"on": 0})", R"({"day":9,"saveMode":"ordinary","on":true})", SaveMode::Mode3},
      {SaveMode::Released, R"({"on": true})", R"({"day":9,"saveMode":"released","on":true})", SaveMode::Mode4},
      {SaveMode::Mode4, R"({"on": "no"})", R"({"day":9,"saveMode":"released","on":true})", SaveMode::Mode4},
      {SaveMode::Mode4, R"({"on": false})", R"({"day":9,"saveMode":"released","on":false})", SaveMode::Released},
      // A one-save game answers when nothing is asked of it, and refuses any switch.
      {SaveMode::OneSave, "{}", R"({"day":9,"saveMode":"oneSave","on":false})", SaveMode::OneSave},
      {SaveMode::OneSave, R"({"on": true})", "error: A one-save game cannot roll again.", SaveMode::OneSave},
      {SaveMode::OneSave, R"({"on": false})", "error: A one-save game cannot roll again.", SaveMode::OneSave},
  };
  for (const Case& c : cases) {
    Game g = fresh();
    g.sim.state.day = 9;
    g.sim.state.save_mode = c.from;
    EXPECT_EQ(answer(g, "rollOnLoad", c.args), c.want) << c.args;
    EXPECT_EQ(g.sim.state.save_mode, c.to) << c.args;
  }
}

TEST(Dispatch, ReleasingAOneSaveGameKeepsItsRollingOnLoad) {
  const std::pair<SaveMode, const char*> cases[] = {
      {SaveMode::OneSave, R"("released")"},
      {SaveMode::Ordinary, R"("ordinary")"},
      {SaveMode::Mode3, R"("ordinary")"},
      {SaveMode::Mode4, R"("released")"},
  };
  for (const auto& [from, want] : cases) {
    Game g = fresh();
    g.sim.state.save_mode = from;
    EXPECT_EQ(answer(g, "releaseOneSave", "{}"), want);
    EXPECT_EQ(g.sim.state.save_mode, from == SaveMode::OneSave ? SaveMode::Released : from);
  }
}

TEST(Dispatch, StopOnArrivalIsSetOnlyByATrueBoolean) {
  Game g = fresh();
  const std::pair<const char*, bool> cases[] = {
      {R"({"on": true})", true}, {R"({"on": "true"})", false}, {R"({"on": true})", true},
      {"{}", false},             {R"({"on": 1})", false},      {R"({"on": false})", false},
  };
  for (const auto& [args, want] : cases) {
    EXPECT_EQ(answer(g, "stopOnArrival", args), "null");
    EXPECT_EQ(g.stop_on_arrival, want) << args;
  }
}

TEST(Dispatch, GoOnActsOnlyOnAnEndedGame) {
  Game g = fresh();
  EXPECT_EQ(answer(g, "goOn", "{}"), "null");
  EXPECT_EQ(g.sim.state.ending.free_play, 0);
  EXPECT_EQ(g.sim.state.ending.going_on, 0);
  g.sim.state.ending.ended_on = 40;
  EXPECT_EQ(answer(g, "goOn", "{}"), "null");
  EXPECT_EQ(g.sim.state.ending.free_play, 1);
  EXPECT_EQ(g.sim.state.ending.going_on, 1);
}

TEST(Dispatch, AutoChooseLooksForThePendingEventByItsWireId) {
  Game g = fresh();
  const Game before = g;
  EXPECT_EQ(answer(g, "autoChoose", R"({"event": "e1"})"), "error: no such event");
  EXPECT_TRUE(g.sim.state == before.sim.state);
}

TEST(Dispatch, ReplayJournalReadsItsEntriesBeforeReplaying) {
  Game g = fresh();
  const Game before = g;
  for (const char* args : {R"({"entries": null})", R"({"entries": {}})", R"({"entries": [7]})"}) {
    const std::string got = answer(g, "replayJournal", args);
    EXPECT_EQ(got.rfind("error: invalid journal entries: ", 0), 0u) << args << ": " << got;
    EXPECT_TRUE(g.sim.state == before.sim.state) << args;
  }
  // No entries, or arguments that are no object: nothing to replay.
  for (const char* args : {"{}", "null"}) {
    auto r = g.call("replayJournal", js(args));
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(r->at("applied"), boost::json::value(0)) << args;
    EXPECT_EQ(g.sim.state.day, 0);
  }
}

TEST(Dispatch, ReplayJournalAnswersWhatTheReplayDid) {
  Game g = fresh();
  EXPECT_EQ(answer(g, "replayJournal", R"({"entries": null})"),
            "error: invalid journal entries: invalid type: null, expected a sequence");
  auto r = g.call("replayJournal",
                  js(R"({"entries": [{"kind": "day", "day": 1, "shichen": 2}]})"));
  ASSERT_TRUE(r) << r.error().message;
  std::vector<std::string> keys;
  for (const auto& kv : r->as_object()) keys.emplace_back(kv.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"applied", "days", "ticks", "stopped"}));
  EXPECT_EQ(r->at("applied"), boost::json::value(1));
  EXPECT_TRUE(r->at("stopped").is_null());
  EXPECT_EQ(g.sim.state.day, 1);
  EXPECT_EQ(g.sim.state.hour, 2);
}

TEST(Dispatch, TripQuoteQuotesTheResolvedHousesConvoy) {
  Game g = fresh();
  // A convoy the house does not have gets no quote; an id without a number is refused.
  EXPECT_EQ(answer(g, "tripQuote", R"({"convoy": "c999", "to": 1})"), "null");
  EXPECT_EQ(answer(g, "tripQuote", R"({"convoy": "c", "to": 1})"),
            "error: no record number in id c");
}

}  // namespace t_dispatch
}  // namespace sim::boundary
