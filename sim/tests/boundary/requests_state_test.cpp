// The state-setting requests and the arguments of the named requests with handlers of
// their own: wrong types are refused by name and change nothing.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fmt/format.h>
#include <string>
#include <vector>

#include "boundary/game.hpp"
#include "house_rec.hpp"
#include "movement_rec.hpp"
#include "played_game.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary {
namespace t_requests_state {

using played::answer;
using played::neighbour;

TEST(RequestsState, WrongArgumentsAreRefusedByNameAndChangeNothing) {
  Game g = played::stocked_game();
  const std::string house = g.sim.state.houses.list.at(0).id;
  const std::string convoy = played::convoy(g);
  const std::uint64_t markets = g.sim.world.all_markets;
  struct Case {
    std::string name;
    std::string args;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"raiseEvent", R"({"def": 5})", "def: a string is needed"},
      {"raiseEvent", R"({"def": "d", "house": "nobody"})", "no house nobody"},
      {"history", R"({"entry": ["x"]})", "entry: a string is needed"},
      {"testNote", R"({"area": "1", "value": 1})", "area: a number is needed"},
      {"testNote", R"({"area": 1, "value": true})", "value: a number is needed"},
      {"testNote", R"({"area": 1, "value": -0.5})",
       "testNote: the value must be a finite number not below 0"},
      {"testNote", R"({"area": 1, "value": 1e999})",
       "testNote: the value must be a finite number not below 0"},
      {"testWarehouse", R"({"house": 1, "market": 0})", "house: a string is needed"},
      {"testWarehouse", fmt::format(R"({{"house": "{}", "market": "0"}})", house),
       "market: a number is needed"},
      {"testWarehouse", fmt::format(R"({{"house": "{}", "market": {}}})", house, markets),
       fmt::format("testWarehouse: no market {}", markets)},
      // Its low 16 bits name a market of the world; the number does not.
      {"testWarehouse", fmt::format(R"({{"house": "{}", "market": 65536}})", house),
       "testWarehouse: no market 65536"},
      {"testEmptyConvoy", R"({"house": null})", "house: a string is needed"},
      {"preview", R"({"slot": 3})", "slot: a string is needed"},
      {"preview", R"({"slot": "s", "house": "nobody"})", "no house nobody"},
      {"steward", R"({"system": "trades"})", "no system trades"},
      {"steward", R"({"house": "nobody", "system": "trade"})", "no house nobody"},
      {"steward", R"({"system": 0})", "system: a string is needed"},
      {"tripQuote", R"({"convoy": 5, "to": 1})", "convoy: a string is needed"},
      {"tripQuote", fmt::format(R"({{"convoy": "{}", "to": "1"}})", convoy),
       "to: a number is needed"},
      {"tripQuote", fmt::format(R"({{"convoy": "{}", "to": 1, "buy": {{"saffron": 1}}}})", convoy),
       "tripQuote: no good saffron"},
      {"haggle", R"({"convoy": 5})", "convoy: a string is needed"},
      {"priceHistory", R"({"market": 1, "good": 2})", "good: a string is needed"},
  };
  const Game before = g;
  for (const Case& c : cases) {
    EXPECT_EQ(answer(g, c.name, c.args), "error: " + c.want) << c.name << " " << c.args;
    EXPECT_TRUE(g.sim.state == before.sim.state) << c.name << " " << c.args;
    EXPECT_EQ(g.kept_events, before.kept_events) << c.name;
  }
}

TEST(RequestsState, RaisingAnUnknownDefinitionRaisesNothing) {
  Game g = played::stocked_game();
  const Game before = g;
  EXPECT_EQ(answer(g, "raiseEvent", R"({"def": "no such event"})"), "false");
  EXPECT_EQ(answer(g, "history", R"({"entry": "no such entry"})"), "null");
  EXPECT_TRUE(g.sim.state == before.sim.state);
  // Without a player's house nothing is raised, and no house is needed.
  for (auto& h : g.sim.state.houses.list) h.is_player = false;
  EXPECT_EQ(answer(g, "raiseEvent", R"({"def": "d"})"), "false");
  EXPECT_EQ(answer(g, "planCheck", R"({"order": {"type": "setPlan"}})"), "[]");
}

TEST(RequestsState, TestWarehouseOpensOnceAtAMarketOfTheWorld) {
  Game g = played::stocked_game();
  auto& h = g.sim.state.houses.list.at(0);
  const ids::Mkt at = neighbour(g);
  const std::string args = fmt::format(R"({{"house": "{}", "market": {}}})", h.id, at.i());
  ASSERT_EQ(answer(g, "testWarehouse", args), "null");
  ASSERT_TRUE(h.warehouses.contains(at));
  EXPECT_EQ(h.warehouses.at(at), std::vector<ids::Qty>(g.sim.world.goods.size(), 0));
  // Goods put in since are kept when it is asked again.
  h.warehouses.at(at).at(played::rice(g).i()) = 7 * ids::kUnit;
  ASSERT_EQ(answer(g, "testWarehouse", args), "null");
  EXPECT_EQ(h.warehouses.at(at).at(played::rice(g).i()), 7 * ids::kUnit);
  // A county market is a market of the world too; an unknown house is no error.
  const std::uint64_t last = g.sim.world.all_markets - 1;
  EXPECT_EQ(answer(g, "testWarehouse", fmt::format(R"({{"house": "{}", "market": {}}})", h.id, last)),
            "null");
  EXPECT_TRUE(h.warehouses.contains(ids::Mkt{static_cast<ids::Mkt::rep>(last)}));
  const Game before = g;
  EXPECT_EQ(answer(g, "testWarehouse", R"({"house": "nobody", "market": 0})"), "null");
  EXPECT_TRUE(g.sim.state == before.sim.state);
}

TEST(RequestsState, EmptyingATravellingConvoyClearsWhatHeadsToItsEnd) {
  Game g = played::stocked_game();
  ASSERT_EQ(g.act("player", played::trade(g, "buy", 5))->at("ok"), true);
  ASSERT_TRUE(g.run(1, true));
  const ids::Mkt to = neighbour(g);
  const auto move = g.act("player", boost::json::parse(fmt::format(
                                        R"({{"type":"move","convoy":"{}","to":{}}})",
                                        played::convoy(g), to.i())));
  ASSERT_TRUE(move);
  ASSERT_EQ(move->at("ok"), true);
  ASSERT_TRUE(g.run(1, false));  // it sets out in the next hour
  auto& state = g.sim.state;
  const auto& c = state.houses.list.at(0).convoys.at(0);
  ASSERT_TRUE(c.travel.has_value());
  const std::size_t goods = state.movement.goods();
  const auto heading = [&] {
    return state.movement.heading.at(c.travel->to.i() * goods + played::rice(g).i());
  };
  ASSERT_GT(c.cargo.at(played::rice(g).i()), 0);
  ASSERT_EQ(heading(), c.cargo.at(played::rice(g).i()));

  EXPECT_EQ(answer(g, "testEmptyConvoy", R"({"house": "player"})"), "null");
  for (ids::Qty q : c.cargo) EXPECT_EQ(q, 0);
  for (std::int64_t w : c.cost_basis) EXPECT_EQ(w, 0);
  EXPECT_TRUE(c.pending.empty());
  EXPECT_EQ(heading(), 0) << "the emptied cargo still counts as heading to the trip's end";
  EXPECT_EQ(state.movement.check(), std::nullopt);
  // The trip still arrives.
  g.stop_on_arrival = true;
  auto r = g.run(60, true);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_FALSE(c.travel.has_value());
}

TEST(RequestsState, EmptyingTouchesOnlyTheFirstConvoy) {
  Game g = played::stocked_game();
  auto& h = g.sim.state.houses.list.at(0);
  h.convoys.push_back(h.convoys.at(0));
  h.convoys.back().id += 100;
  h.convoys.at(0).cargo.at(played::rice(g).i()) = 3 * ids::kUnit;
  h.convoys.back().cargo.at(played::rice(g).i()) = 4 * ids::kUnit;
  EXPECT_EQ(answer(g, "testEmptyConvoy", fmt::format(R"({{"house": "{}"}})", h.id)), "null");
  EXPECT_EQ(h.convoys.at(0).cargo.at(played::rice(g).i()), 0);
  EXPECT_EQ(h.convoys.back().cargo.at(played::rice(g).i()), 4 * ids::kUnit);
}

TEST(RequestsState, TestNoteRevaluesAnAreaByItsLowEightBits) {
  Game g = played::stocked_game();
  std::optional<std::uint8_t> area;
  for (const auto& a : g.sim.state.money.areas)
    if (a && !area) area = a->area.v;
  // An area without a book: nothing changes.
  {
    const Game before = g;
    std::uint64_t unopened = 0;
    while (unopened < g.sim.state.money.areas.size() && g.sim.state.money.areas[unopened])
      ++unopened;
    EXPECT_EQ(answer(g, "testNote", fmt::format(R"({{"area": {}, "value": 0.5}})", unopened)),
              "null");
    EXPECT_TRUE(g.sim.state == before.sim.state);
  }
  if (!area) GTEST_SKIP() << "the sample era opens no paper money area";
  EXPECT_EQ(answer(g, "testNote", fmt::format(R"({{"area": {}, "value": 0.5}})", 256 + *area)),
            "null");
  EXPECT_EQ(g.sim.state.money.area(ids::Area{*area})->note_value, 0.5);
}

}  // namespace t_requests_state
}  // namespace sim::boundary
