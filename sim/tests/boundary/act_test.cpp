// Acting on an order: the answer and the journal entry, who joins the day's answers, and
// what an error leaves untouched.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "boundary/game.hpp"
#include "orders/parse.hpp"
#include "orders_rec.hpp"
#include "played_game.hpp"

namespace sim::boundary {
namespace t_act {

std::vector<std::string> keys(const boost::json::value& v) {
  std::vector<std::string> out;
  for (const auto& kv : v.as_object()) out.emplace_back(kv.key());
  return out;
}

using Keys = std::vector<std::string>;

orders::Order parsed(const Game& game, const boost::json::value& v) {
  auto o = orders::protocol::order(game.sim.world, orders::protocol::Ids::state(game.sim.state), v);
  EXPECT_TRUE(o) << o.error().message;
  return o ? *o : orders::Order{};
}

TEST(Act, AnAppliedOrderIsAnsweredAndJournaled) {
  Game game = played::stocked_game();
  const auto cash = played::cash(game);
  auto answer = game.act("player", played::trade(game, "buy", 5));
  ASSERT_TRUE(answer) << answer.error().message;
  EXPECT_EQ(keys(*answer), (Keys{"order", "ok", "reason", "detail", "moved"}));
  const auto& a = answer->as_object();
  EXPECT_EQ(a.at("ok"), true);
  EXPECT_TRUE(a.at("reason").is_null());
  EXPECT_EQ(a.at("order").at("type"), "buy");
  EXPECT_LT(played::cash(game), cash);
  EXPECT_TRUE(a.at("moved").is_object());

  ASSERT_EQ(game.results.size(), 1u);
  EXPECT_EQ(game.results[0], *answer);
  ASSERT_EQ(game.journal.size(), 1u);
  const auto& entry = game.journal[0];
  EXPECT_EQ(keys(entry),
            (Keys{"kind", "day", "shichen", "house", "order", "ok", "reason", "detail", "now"}));
  EXPECT_EQ(entry.at("kind"), "order");
  EXPECT_EQ(entry.at("day"), game.sim.state.day);
  EXPECT_EQ(entry.at("shichen"), game.sim.state.hour);
  EXPECT_EQ(entry.at("house"), "player");
  EXPECT_EQ(entry.at("order"), a.at("order"));
  EXPECT_EQ(entry.at("detail"), a.at("detail"));
  EXPECT_EQ(entry.at("now"), true);
}

TEST(Act, ARefusedOrderJoinsTheResultsWithOkFalse) {
  Game game = played::stocked_game();
  // Nothing in the convoy to sell.
  auto answer = game.act("player", played::trade(game, "sell", 5));
  ASSERT_TRUE(answer) << answer.error().message;
  const auto& a = answer->as_object();
  EXPECT_EQ(a.at("ok"), false);
  EXPECT_TRUE(a.at("reason").is_string());
  EXPECT_FALSE(a.at("reason").as_string().empty());
  EXPECT_TRUE(a.at("detail").is_null());
  EXPECT_FALSE(a.contains("bargains"));
  ASSERT_EQ(game.results.size(), 1u);
  EXPECT_EQ(game.results[0].at("ok"), false);
  ASSERT_EQ(game.journal.size(), 1u);
  EXPECT_EQ(game.journal[0].at("ok"), false);
  EXPECT_EQ(game.journal[0].at("reason"), a.at("reason"));
}

TEST(Act, ErrorsChangeNothing) {
  Game game = played::stocked_game();
  const auto cash = played::cash(game);
  game.results.emplace_back("earlier");
  game.results_stale = true;
  struct Case {
    std::string house;
    boost::json::value order;
    std::string want;
  };
  const std::vector<Case> cases = {
      // House ids match byte for byte.
      {"Player", played::trade(game, "buy", 5), "no house Player"},
      {"", played::trade(game, "buy", 5), "no house "},
      {"player", boost::json::parse(R"({"type":"fly"})"), ""},
      {"player", nullptr, ""},
  };
  for (const auto& c : cases) {
    auto answer = game.act(c.house, c.order);
    ASSERT_FALSE(answer) << c.house << " " << boost::json::serialize(c.order);
    if (!c.want.empty()) {
      EXPECT_EQ(answer.error().message, c.want);
    }
    EXPECT_FALSE(answer.error().message.empty());
  }
  EXPECT_EQ(game.results, std::vector<boost::json::value>{"earlier"});
  EXPECT_TRUE(game.results_stale);
  EXPECT_TRUE(game.journal.empty());
  EXPECT_EQ(played::cash(game), cash);
}

TEST(Act, StaleResultsGiveWayOnlyToAnAnswerWithChangedHoldings) {
  Game game = played::stocked_game();
  const auto order = parsed(game, played::trade(game, "buy", 5));
  const auto done = orders::Outcome::done("bought");
  game.results.emplace_back("yesterday");
  game.results_stale = true;

  // The day's applied orders come without changed holdings: they join yesterday's.
  game.result(ids::HouseIx{0}, order, done, nullptr);
  EXPECT_EQ(game.results.size(), 2u);
  EXPECT_TRUE(game.results_stale);

  const boost::json::object moved{{"cash", -5}};
  const auto answer = game.result(ids::HouseIx{0}, order, done, &moved);
  EXPECT_EQ(game.results, std::vector<boost::json::value>{answer});
  EXPECT_FALSE(game.results_stale);
  EXPECT_EQ(answer.at("detail"), "bought");
  EXPECT_EQ(answer.at("moved"), moved);
  // Without changed holdings the entry has no "now".
  EXPECT_FALSE(game.journal.at(0).as_object().contains("now"));
  EXPECT_EQ(game.journal.at(1).at("now"), true);
}

TEST(Act, BargainsComeBeforeMovedAndOnlyWhenStruck) {
  Game game = played::stocked_game();
  const auto order = parsed(game, played::trade(game, "buy", 5));
  const boost::json::object moved{{"cash", -5}};

  orders::Done struck;
  struck.settlements.resize(2);
  const auto with = game.result(ids::HouseIx{0}, order, orders::Outcome{struck}, &moved);
  EXPECT_EQ(keys(with), (Keys{"order", "ok", "reason", "detail", "bargains", "moved"}));
  EXPECT_EQ(with.at("bargains").as_array().size(), 2u);

  const auto none = game.result(ids::HouseIx{0}, order, orders::Outcome{orders::Done{}}, nullptr);
  EXPECT_EQ(keys(none), (Keys{"order", "ok", "reason", "detail"}));
  EXPECT_TRUE(none.at("detail").is_null());
  // The journal never carries the bargains or the holdings.
  for (const auto& e : game.journal) {
    EXPECT_FALSE(e.as_object().contains("bargains"));
    EXPECT_FALSE(e.as_object().contains("moved"));
  }
}

TEST(Act, ARivalHouseIsJournaledButNotAmongTheResults) {
  Game game = played::stocked_game();
  auto& houses = game.sim.state.houses.list;
  // A second house beside the player's: the same record under another id, not the player's.
  houses.push_back(houses.at(0));
  houses.back().id = "rival";
  houses.back().is_player = false;
  const auto order = parsed(game, played::trade(game, "buy", 5));
  const boost::json::object moved;
  const auto answer = game.result(ids::HouseIx{1}, order, orders::Outcome::refused("no"), &moved);
  EXPECT_EQ(answer.at("ok"), false);
  EXPECT_EQ(answer.at("reason"), "no");
  EXPECT_TRUE(game.results.empty());
  ASSERT_EQ(game.journal.size(), 1u);
  EXPECT_EQ(game.journal[0].at("house"), "rival");
}

}  // namespace t_act
}  // namespace sim::boundary
