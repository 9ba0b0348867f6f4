// Plan events as the game's log keeps them.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "boundary/requests.hpp"
#include "boundary/wire/order.hpp"
#include "orders/parse.hpp"
#include "plan/event_rec.hpp"
#include "played_game.hpp"

namespace sim::boundary {
namespace t_plan_events {

TEST(PlanEvents, EachFormWritesItsKeysInOrder) {
  Game game = played::stocked_game();
  const auto& world = game.sim.world;
  const auto& state = game.sim.state;
  auto order = orders::protocol::order(world, orders::protocol::Ids::state(state),
                                       played::trade(game, "buy", 5));
  ASSERT_TRUE(order) << order.error().message;
  const std::string wire =
      boost::json::serialize(wire::order_json(world, state, state.houses.list[0], *order));
  ASSERT_NE(wire.find(R"("type":"buy")"), std::string::npos);

  const ids::HouseIx player{0};
  struct Case {
    plan::Event event;
    std::string want;
  };
  const std::vector<Case> cases = {
      {{plan::RuleEvent{*order, "r1", "bargained", 12, player, true, true}},
       R"({"kind":"rule","house":"player","day":12,"rule":"r1","order":)" + wire +
           R"(,"ok":true,"note":"bargained","pending":true})"},
      // An order that never became one is read back from its text.
      {{plan::RuleEvent{std::string(R"({"type":"buy","qty":5})"), "r2", std::nullopt, -3, player,
                        false, false}},
       R"({"kind":"rule","house":"player","day":-3,"rule":"r2","order":{"type":"buy","qty":5},)"
       R"("ok":false,"note":null,"pending":false})"},
      {{plan::RuleEvent{std::string("{not json"), "r3", "refused", 4, player, false, false}},
       R"({"kind":"rule","house":"player","day":4,"rule":"r3","order":null,"ok":false,)"
       R"("note":"refused","pending":false})"},
      {{plan::ReviewEvent{player, 30, {}}},
       R"({"kind":"review","house":"player","day":30,"reasons":[]})"},
      {{plan::ReviewEvent{player, 31, {{"idle", "c1", "standing idle", 25}, {"loss", "t", "x", 31}}}},
       R"({"kind":"review","house":"player","day":31,"reasons":[)"
       R"({"trigger":"idle","key":"c1","day":25,"text":"standing idle"},)"
       R"({"trigger":"loss","key":"t","day":31,"text":"x"}]})"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(boost::json::serialize(requests::plan_event_json(world, state, c.event)), c.want);
}

}  // namespace t_plan_events
}  // namespace sim::boundary
