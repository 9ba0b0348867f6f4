// Opening, loading, saving and driving the open game through the interface.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "boundary/game.hpp"
#include "core_fixture.hpp"
#include "day/carry.hpp"
#include "era.hpp"
#include "house_rec.hpp"
#include "market_rec.hpp"
#include "save.hpp"
#include "slots.hpp"

namespace vantamere::game_test {

using namespace vantamere::testing;
namespace lib = vantamere::lib;
using sim::boundary::Game;
using sim::house::open::Opening;
using sim::situations::Mode;

std::string save_of(const Game& g) {
  auto b = sim::save::saved(g.sim.state, sim::day::carry::take(g.sim.state, g.sim.derived));
  EXPECT_TRUE(b) << b.error().message;
  return b ? std::string(b->begin(), b->end()) : std::string();
}

// The save of the game the open game's own door opens with those choices, as a new game
// through the interface must be.
std::string direct_save(std::uint32_t seed, const std::string& seat, bool free_play, Mode mode,
                        Opening opening, bool one_save) {
  auto era = sim::era::Era::from_bundle(sample_bundle());
  EXPECT_TRUE(era);
  auto g = Game::new_with_opening(*era, seed, sim::boundary::SeatChoice{seat, free_play}, mode,
                                  opening);
  EXPECT_TRUE(g) << g.error().message;
  if (!g) return {};
  if (one_save) g->sim.state.save_mode = sim::state::SaveMode::OneSave;
  Game::forgiving_start(*g);
  return save_of(*g);
}

// The sample bundle with its new-game seat taken away and a scenario added, which the
// world does not keep as a mission.
std::string bundle_without_seat() {
  std::string b = sample_bundle();
  const std::string seat = R"("newGame": {"seat": "Hangzhou"})";
  const auto at = b.find(seat);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos)
    b.replace(at, seat.size(),
              R"("newGame": {}, "missions": {"guild": {"opening": {"seat": "Hangzhou", "date": "1100-01"}}})");
  return b;
}

// The markets' own opening does not lay out their grid yet, and a save without it does not
// load: the open game's grid is laid out with a stock of rice at the seat.
void lay_out_markets() {
  sim::Sim& s = lib::PLAY->sim;
  s.state.markets = sim::market::Markets::make(s.world.all_markets, s.world.goods.size());
  const std::size_t cell =
      s.state.markets.cell(s.state.houses.list.at(0).seat, s.world.good_index.at("rice"));
  s.state.markets.stock[cell] = 400 * sim::ids::kUnit;
  s.state.markets.usual[cell] = 40;
  s.state.markets.demand[cell] = 40;
  s.derived = sim::derived::Derived::rebuild(s.world, s.state);
  s.derived.threads = lib::THREADS;
}

TEST(NewGame, OptionsOpenTheGameTheyName) {
  struct Case {
    const char* options;
    bool free_play;
    Mode mode;
    Opening opening;
    bool one_save;
  };
  const Case cases[] = {
      {"null", false, Mode::Historical, Opening::DistantTrader, false},
      {R"(["seat","Suzhou"])", false, Mode::Historical, Opening::DistantTrader, false},
      {"{}", false, Mode::Historical, Opening::DistantTrader, false},
      {R"({"oneSave":1,"freePlay":1,"seat":5})", false, Mode::Historical, Opening::DistantTrader, false},
      {R"({"oneSave":true})", false, Mode::Historical, Opening::DistantTrader, true},
      {R"({"historyMode":"bending"})", false, Mode::Bending, Opening::DistantTrader, false},
      {R"({"historyMode":"freePlay","opening":null})", false, Mode::FreePlay, Opening::DistantTrader, false},
      {R"({"freePlay":true})", true, Mode::Historical, Opening::DistantTrader, false},
      {R"({"opening":"distantTrader","mission":7,"date":false})", false, Mode::Historical, Opening::DistantTrader, false},
      {R"({"opening":"distantTrader","historyMode":"bending","oneSave":true})", false, Mode::Bending, Opening::DistantTrader, true},
  };
  on_fresh_thread([&] {
    std::string seen_default;
    for (const Case& c : cases) {
      ASSERT_EQ(open(c.options, 11), "") << c.options;
      EXPECT_GT(core_save(), 0);
      EXPECT_TRUE(bytes() == direct_save(11, "Hangzhou", c.free_play, c.mode, c.opening, c.one_save))
          << c.options;
      if (seen_default.empty()) seen_default = bytes();
    }
    // The choices make different games: the table would pass on a reader that ignored them.
    ASSERT_EQ(open(R"({"freePlay":true})", 11), "");
    EXPECT_GT(core_save(), 0);
    EXPECT_TRUE(bytes() != seen_default);
  });
}

TEST(NewGame, RefusedOptionsGiveTheirMessageAndKeepTheOpenGame) {
  const std::string no_seat = bundle_without_seat();
  struct Case {
    std::string options;
    std::string bundle;
    std::string message;
  };
  const std::string& sample = sample_bundle();
  const std::vector<Case> cases = {
      {"{", sample, "the request is not JSON: EOF while parsing an object at line 1 column 1"},
      {"{}", "{}", ""},  // the era's own message, checked below
      {R"({"historyMode":"sideways","opening":"nowhere"})", sample,
       "invalid history mode: unknown variant `sideways`, expected one of `historical`, "
       "`bending`, `freePlay`"},
      {R"({"historyMode":"bending","opening":"nowhere"})", sample,
       "invalid merchant opening: unknown variant `nowhere`, expected one of `shopkeeper`, "
       "`distantTrader`, `agent`"},
      {R"({"historyMode":3})", sample, "invalid history mode: invalid type: integer `3`, expected "
       "string or map"},
      {R"({"seat":"Atlantis"})", sample, "not a province: Atlantis"},
      {R"({"date":"1100-01"})", sample, "1100-01 is not one of the era's starting dates"},
      {R"({"mission":"silk road"})", sample, "the era has no scenario silk road"},
      {R"({"mission":"guild","date":"1100-01"})", no_seat,
       "the options name no seat, and the era names none for a new game"},
      {"null", no_seat, "the options name no seat, and the era names none for a new game"},
      {R"({"seat":"Hangzhou","mission":"guild"})", no_seat, "no mission guild"},
      {R"({"seat":"Hangzhou","mission":"guild","historyMode":"freePlay"})", no_seat,
       "a scenario is played with history, not in free play"},
      {R"({"seat":"Hangzhou","mission":"guild","opening":"nowhere"})", no_seat,
       "invalid merchant opening: unknown variant `nowhere`, expected one of `shopkeeper`, "
       "`distantTrader`, `agent`"},
  };
  on_fresh_thread([&] {
    ASSERT_EQ(open("null", 3), "");
    ASSERT_EQ(core_tick(2), 2);
    const std::uint32_t clock = core_clock();
    ASSERT_GT(core_save(), 0);
    const std::string before = bytes();
    for (const Case& c : cases) {
      const std::string message = open(c.options, 3, c.bundle);
      if (c.message.empty())
        EXPECT_NE(message, "") << c.options;
      else
        EXPECT_EQ(message, c.message) << c.options;
      EXPECT_EQ(core_clock(), clock) << c.options;
    }
    // The game open before is still open, unchanged and playable.
    ASSERT_GT(core_save(), 0);
    EXPECT_TRUE(bytes() == before) << "the save bytes differ";
    EXPECT_EQ(core_tick(1), 1);
    EXPECT_EQ(core_clock(), clock + 1);
  });
}

TEST(Load, ASavedGameComesBackAndAFailedLoadKeepsTheOpenGame) {
  on_fresh_thread([] {
    const std::string& b = sample_bundle();
    ASSERT_EQ(open("null", 5), "");
    lay_out_markets();
    ASSERT_GT(core_tick(15), 0);
    ASSERT_GT(core_save(), 0);
    const std::string saved = bytes();
    const std::uint32_t clock = core_clock();

    ASSERT_EQ(open("null", 6), "");
    const std::int32_t loaded = core_load(give(b), b.size(), give(saved), saved.size());
    ASSERT_EQ(loaded, static_cast<std::int32_t>(text().size())) << error();
    EXPECT_EQ(text(), R"({"version":65,"current":65})");
    EXPECT_EQ(core_clock(), clock);
    ASSERT_GT(core_save(), 0);
    EXPECT_TRUE(bytes() == saved) << "the save bytes differ";

    // Neither a damaged save nor a broken bundle changes the open game.
    std::string damaged = saved;
    damaged[3] = static_cast<char>(damaged[3] ^ 0x5a);
    EXPECT_EQ(core_load(give(b), b.size(), give(damaged), damaged.size()), -1);
    EXPECT_FALSE(error().empty());
    EXPECT_EQ(core_load(give("{"), 1, give(saved), saved.size()), -1);
    EXPECT_EQ(core_load(give(b), b.size(), give(saved.substr(0, 30)), 30), -1);
    EXPECT_EQ(core_clock(), clock);
    ASSERT_GT(core_save(), 0);
    EXPECT_TRUE(bytes() == saved) << "the save bytes differ";
  });
}

TEST(SaveRelease, OlderFormatsAreNamedAndOthersAreNull) {
  const std::pair<std::uint32_t, const char*> cases[] = {
      {28, R"("0.1.0")"},         {54, "\"0.1.4\u20130.1.9\""}, {56, "\"0.1.11\u20130.1.12\""},
      {59, R"("0.1.16")"},        {63, R"("0.3.0")"},           {62, "null"},
      {65, "null"},               {0, "null"},                  {4294967295u, "null"},
  };
  for (const auto& [format, name] : cases) EXPECT_EQ(answer_of(core_save_release(format)), name);
  // The en dash is the three bytes of U+2013.
  core_save_release(54);
  EXPECT_EQ(text(), "\"0.1.4\xe2\x80\x93" "0.1.9\"");
}

TEST(Clock, NoGameAndAClockOutOfRangeReadAsAllOnes) {
  on_fresh_thread([] {
    EXPECT_EQ(core_clock(), 4294967295u);
    core_save();
    const std::string message = error();
    ASSERT_EQ(open(), "");
    const sim::state::State& s = lib::PLAY->sim.state;
    EXPECT_EQ(core_clock(), static_cast<std::uint32_t>(s.day * 12 + s.hour));
    lib::PLAY->sim.state.day = 10;
    lib::PLAY->sim.state.hour = 3;
    EXPECT_EQ(core_clock(), 123u);
    lib::PLAY->sim.state.day = -1;
    EXPECT_EQ(core_clock(), 4294967295u);
    EXPECT_EQ(error(), message);
  });
}

TEST(Driving, NeedsAnOpenGame) {
  on_fresh_thread([] {
    const std::string request = "{}";
    const std::int32_t results[] = {
        core_save(), core_act(give(request), request.size()),
        core_call(give(request), request.size()), core_tick(1), core_run(1), core_take_log(),
        core_snapshot()};
    for (std::int32_t r : results) EXPECT_EQ(r, -1);
    EXPECT_EQ(error(), "no game is open");
    core_pass_events(1);  // nothing to do
    // The request is read before the game is looked at.
    EXPECT_EQ(act("{"), "error: the request is not JSON: EOF while parsing an object at line 1 column 1");
  });
}

TEST(Driving, TicksDaysOrdersRequestsAndTheJournal) {
  on_fresh_thread([] {
    ASSERT_EQ(open("null", 9), "");
    const std::uint32_t start = core_clock();
    EXPECT_EQ(core_tick(0), 0);
    // The night's double-hours pass uncounted, so a run of counted ticks may run more.
    const std::int32_t ticks = core_tick(5);
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(core_clock(), start + static_cast<std::uint32_t>(ticks));
    EXPECT_EQ(core_paused(), 0);
    const std::uint32_t day = core_clock() / 12;
    EXPECT_EQ(core_run(2), 2);
    EXPECT_EQ(core_clock() / 12, day + 2) << core_clock();

    // An order for a house that is not there is a failure; a house that is no text is the
    // player's, whose answer joins the journal.
    EXPECT_EQ(act(R"({"house":"nobody","order":{"type":"wait"}})"), "error: no house nobody");
    const sim::house::House& h = lib::PLAY->sim.state.houses.list.at(0);
    const std::string answer = act(fmt::format(
        R"({{"house":5,"order":{{"type":"buy","target":"convoy","convoy":"{}-c{}","market":{},)"
        R"("good":"rice","qty":5,"maxPrice":1e9}}}})",
        h.id, h.convoys.at(0).id, h.seat.i()));
    ASSERT_EQ(answer.rfind("{\"order\"", 0), 0u) << answer;
    const std::string log = answer_of(core_take_log());
    EXPECT_NE(log, "[]");
    auto entries = boost::json::parse(log);
    ASSERT_TRUE(entries.is_array());
    EXPECT_FALSE(entries.as_array().empty());
    EXPECT_EQ(answer_of(core_take_log()), "[]");

    // A named request; an unknown one is the game's own message.
    EXPECT_EQ(call(R"({"m":"nonsense","a":[]})"), "error: the core answers no request nonsense");
    EXPECT_EQ(call(R"({"m":5})"), "error: the core answers no request ");
  });
}

TEST(Driving, AFailedRunLeavesThePausedFlag) {
  on_fresh_thread([] {
    lib::PAUSE = true;
    EXPECT_EQ(core_run(1), -1);
    EXPECT_EQ(core_paused(), 1);
    ASSERT_EQ(open(), "");
    // Opening a game does not touch it either; a run that goes on sets it.
    EXPECT_EQ(core_paused(), 1);
    EXPECT_EQ(core_tick(1), 1);
    EXPECT_EQ(core_paused(), 0);
  });
}

TEST(Driving, PassEventsSetsTheGamesFlag) {
  on_fresh_thread([] {
    ASSERT_EQ(open(), "");
    core_pass_events(7);
    EXPECT_TRUE(lib::PLAY->pass_events);
    core_pass_events(0);
    EXPECT_FALSE(lib::PLAY->pass_events);
  });
}

}  // namespace vantamere::game_test
