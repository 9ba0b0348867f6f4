// Playing out a bargaining exchange, previewing a slot and quoting a trip through the
// named requests: their arguments in order, and what they answer.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fmt/format.h>
#include <string>
#include <vector>

#include "boundary/game.hpp"
#include "house_rec.hpp"
#include "played_game.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary {
namespace t_requests_haggle {

using played::answer;
using played::neighbour;

// The played game with its first convoy led by the head of the house.
Game led_game() {
  Game g = played::stocked_game();
  auto& h = g.sim.state.houses.list.at(0);
  h.convoys.at(0).leader = h.head;
  return g;
}

TEST(RequestsHaggle, ArgumentsAreCheckedInTheirOrder) {
  Game g = led_game();
  const auto& h = g.sim.state.houses.list.at(0);
  const std::string convoy = played::convoy(g);
  const std::uint16_t seat = h.seat.v;
  struct Case {
    std::string args;
    std::string want;
  };
  // Each case carries the faults of the cases below it as well: the first one answers.
  const std::vector<Case> cases = {
      {R"({"house": "nobody", "convoy": 5, "market": "x", "good": 1, "side": 2})",
       "no house nobody"},
      {R"({"convoy": 5, "market": "x", "good": 1, "side": 2})", "convoy: a string is needed"},
      {R"({"convoy": "c", "market": "x", "good": 1, "side": 2})", "no record number in id c"},
      {R"({"convoy": "player-c999", "market": "x", "good": 1, "side": 2})",
       "market: a number is needed"},
      {R"({"convoy": "player-c999", "market": 0, "good": 1, "side": 2})",
       "good: a string is needed"},
      {R"({"convoy": "player-c999", "market": 0, "good": "saffron", "side": "buy"})",
       "haggle: no such good"},
      {R"({"convoy": "player-c999", "market": 0, "good": "rice", "side": 2})",
       "side: a string is needed"},
      {R"({"convoy": "player-c999", "market": 0, "good": "rice", "side": "buy"})",
       "haggle: no such convoy"},
      {fmt::format(R"({{"convoy": "{}", "market": {}, "good": "rice", "side": "buy"}})", convoy,
                   seat + 1),
       "the convoy needs to be at a market with a broker"},
  };
  const Game before = g;
  for (const Case& c : cases) {
    EXPECT_EQ(answer(g, "haggle", c.args), "error: " + c.want) << c.args;
    EXPECT_TRUE(g.sim.state == before.sim.state) << c.args;
  }
  // A convoy without a leader is refused before its market is looked at.
  g.sim.state.houses.list.at(0).convoys.at(0).leader.reset();
  EXPECT_EQ(answer(g, "haggle", cases.back().args),
            "error: a convoy must be led by a kin member to bargain");
  EXPECT_EQ(answer(g, "haggle",
                   fmt::format(R"({{"convoy": "{}", "market": {}, "good": "rice", "side": "sell"}})",
                               convoy, seat)),
            "error: a convoy must be led by a kin member to bargain");
}

TEST(RequestsHaggle, AnswersTheExchangeInItsKeyOrderAndChangesNothing) {
  Game g = led_game();
  const std::string args =
      fmt::format(R"({{"convoy": "{}", "market": {}.7, "good": "rice", "side": "Sell",
                       "asks": [100, "x", 120], "accept": "yes"}})",
                  played::convoy(g), g.sim.state.houses.list.at(0).seat.v);
  const Game before = g;
  auto r = g.call("haggle", boost::json::parse(args));
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_TRUE(g.sim.state == before.sim.state);
  std::vector<std::string> keys;
  for (const auto& kv : r->as_object()) keys.emplace_back(kv.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"cap", "patience", "floor", "maxAsk", "exchange",
                                            "recorded"}));
  EXPECT_EQ(r->at("patience"), 3) << "a kin member of the house leads";
  EXPECT_EQ(r->at("maxAsk"), g.sim.world.settings.settings.bargain.max_ask);
  std::vector<std::string> exchange;
  for (const auto& kv : r->at("exchange").as_object()) exchange.emplace_back(kv.key());
  EXPECT_EQ(exchange, (std::vector<std::string>{"status", "pct", "rounds"}));
  EXPECT_NE(r->at("recorded"), "open") << "an open exchange is recorded as walked";
  const auto& convoy = g.sim.state.houses.list.at(0).convoys.at(0);
  EXPECT_TRUE(convoy.bargains.empty()) << "nothing is recorded";
}

TEST(RequestsHaggle, PreviewNeedsAHouse) {
  Game g = played::stocked_game();
  EXPECT_EQ(answer(g, "preview", R"({"slot": "mission:m1:s2", "house": "nobody"})"),
            "error: no house nobody");
  EXPECT_EQ(answer(g, "preview", R"({"slot": "mission:m1", "house": 4})"), R"("")")
      << "a house that is no text means the player's";
  for (auto& h : g.sim.state.houses.list) h.is_player = false;
  EXPECT_EQ(answer(g, "preview", R"({"slot": "harvest"})"), "error: no player's house");
}

TEST(RequestsHaggle, TripQuoteBeyondTheMarketsIsNull) {
  Game g = played::stocked_game();
  const std::string convoy = played::convoy(g);
  const ids::Mkt to = neighbour(g);
  const auto quote = [&](std::uint64_t market) {
    return answer(g, "tripQuote", fmt::format(R"({{"convoy": "{}", "to": {}}})", convoy, market));
  };
  const std::string near = quote(to.i());
  ASSERT_EQ(near.rfind("{\"share\":", 0), 0u) << near;
  EXPECT_EQ(quote(g.sim.world.all_markets), "null");
  // The low 16 bits of this number are the neighbour's index; the number is no market.
  EXPECT_EQ(quote(65536u + to.i()), "null");
  EXPECT_EQ(quote(std::uint64_t{1} << 40), "null");
}

}  // namespace t_requests_haggle
}  // namespace sim::boundary
