// How far the house runs itself: its systems, convoys and workshops switched between hand
// and automation, the systems handed to an agent, its priorities; what taking a matter back
// drops of what the automation had queued; and the orders passed on to other modules.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../exec_fixture.hpp"
#include "orders.hpp"

namespace t_men_kinds {

using namespace sim::testing::house_exec;
using sim::ids::Good;
using sim::orders::By;
using sim::orders::System;
namespace k = sim::orders::kind;
namespace sw = sim::orders::switches;

constexpr std::uint32_t kShop = 41;
constexpr std::uint32_t kOtherShop = 42;
constexpr std::uint32_t kOtherConvoy = 8;

sim::house::Workshop workshop(std::uint32_t id) {
  sim::house::Workshop w;
  w.id = id;
  w.market = kThere;
  w.level = 1;
  w.auto_ = true;
  return w;
}

// Queues the orders for the house, in turn; ids count up from 1.
void queue(Game& g, const std::vector<sim::orders::Order>& orders,
           std::optional<sim::ids::HouseIx> house = std::nullopt) {
  for (const auto& o : orders)
    g.state.commands.push_back(
        {static_cast<std::uint32_t>(g.state.commands.size() + 1), house.value_or(g.h), o});
}
std::vector<std::uint32_t> queued_ids(const Game& g) {
  std::vector<std::uint32_t> ids;
  for (const auto& c : g.state.commands) ids.push_back(c.id);
  return ids;
}

sim::orders::Order buy(std::optional<std::uint32_t> convoy, By by) {
  return order_of(k::Buy{sim::orders::TradeTarget::Convoy, convoy, kThere, Good{0}, 1, 10}, by);
}
// An order of the state system.
sim::orders::Order contract(By by) { return order_of(k::AcceptContract{3, std::nullopt}, by); }

TEST(MenKinds, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    sim::orders::Order order;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"a convoy switch without an id", order_of(k::SetSwitch{sw::Convoy{}, std::nullopt, false}),
       "no such convoy"},
      {"a convoy switch of another convoy", order_of(k::SetSwitch{sw::Convoy{}, kOtherConvoy, true}),
       "no such convoy"},
      {"a workshop switch without an id",
       order_of(k::SetSwitch{sw::Workshop{}, std::nullopt, false}), "no such workshop"},
      {"a workshop switch of a convoy's id", order_of(k::SetSwitch{sw::Workshop{}, kConvoy, true}),
       "no such workshop"},
      {"attending, which no post takes yet", order_of(k::Attend{kSon, std::nullopt, {}, true}),
       "attend: not available yet"},
      {"buying word, which no one sells yet",
       order_of(k::BuyWord{kThere, sim::orders::WordSeller::Teahouse, false}, By::Auto),
       "buyWord: not available yet"},
      {"planting news, which no one takes yet",
       order_of(k::PlantNews{sim::orders::plant_target::Town{kThere}, kThere, Good{0}, 5}),
       "plantNews: not available yet"},
  };
  for (const Case& c : cases) {
    Game g(1'000);
    g.house().workshops.push_back(workshop(kShop));
    queue(g, {buy(kConvoy, By::Auto), contract(By::Auto)});
    g.convoy().pending.push_back(buy(kConvoy, By::Auto));
    const auto before = g.bytes();
    EXPECT_EQ(said(g.run(c.order)), c.expected) << c.name;
    EXPECT_EQ(g.bytes(), before) << c.name;
  }
}

// Taking trade back from the automation takes it from the agent too, and drops the
// automation's queued trade of this house only.
TEST(MenKinds, ASystemTakenInHandDropsWhatTheAutomationQueuedForIt) {
  Game g;
  sim::house::House& h = g.house();
  h.agent = std::vector<std::uint8_t>{0, 2, 0};
  h.systems[0] = true;
  h.convoys[0].auto_ = true;
  // The queue holds another house's commands beside this one's.
  const auto other = sim::ids::HouseIx{static_cast<std::uint16_t>(g.h.i() + 1)};
  queue(g, {buy(kConvoy, By::Auto), buy(kConvoy, By::Player), contract(By::Auto),
            order_of(k::Deposit{5}, By::Auto)});
  queue(g, {buy(std::nullopt, By::Auto)}, other);
  ASSERT_EQ(said(g.run(order_of(k::SetSwitch{sw::System{System::Trade}, std::nullopt, false}))),
            "done: ");
  EXPECT_EQ(g.house().agent, (std::vector<std::uint8_t>{2}));
  EXPECT_FALSE(g.house().systems[0]);
  EXPECT_FALSE(g.convoy().auto_);
  EXPECT_EQ(queued_ids(g), (std::vector<std::uint32_t>{2, 3, 4, 5}));

  // Handing it back drops nothing and restores nothing.
  ASSERT_EQ(said(g.run(order_of(k::SetSwitch{sw::System{System::State}, std::nullopt, true}))),
            "done: ");
  EXPECT_TRUE(g.house().systems[5]);
  EXPECT_EQ(queued_ids(g), (std::vector<std::uint32_t>{2, 3, 4, 5}));
  ASSERT_EQ(sim::orders::system_of(*contract(By::Auto).kind), 5u);
  ASSERT_EQ(said(g.run(order_of(k::SetSwitch{sw::System{System::State}, std::nullopt, false}))),
            "done: ");
  EXPECT_EQ(queued_ids(g), (std::vector<std::uint32_t>{2, 4, 5}));
}

// A convoy taken in hand loses the automation's waiting orders and queued commands that
// act on it; those of other convoys, of the player, and those that only name it stay.
TEST(MenKinds, AConvoyTakenInHandDropsTheAutomationsOrdersForIt) {
  Game g;
  g.convoy().auto_ = true;
  g.convoy().pending = {buy(kConvoy, By::Auto), buy(kConvoy, By::Player),
                        order_of(k::Store{kConvoy, kThere, Good{0}, 1, false}, By::Auto)};
  queue(g, {buy(kConvoy, By::Auto),                                                // 1
            buy(kOtherConvoy, By::Auto),                                           // 2
            buy(std::nullopt, By::Auto),                                           // 3
            order_of(k::Store{kConvoy, kThere, Good{0}, 1, false}, By::Player),    // 4
            order_of(k::Withdraw{kConvoy, kThere, Good{0}, 1}, By::Auto),          // 5
            order_of(k::LeaveGoods{kConvoy, kThere, "Wu", Good{0}, 1}, By::Auto),  // 6
            order_of(k::Move{kConvoy, kSeat}, By::Auto)});                         // 7
  ASSERT_EQ(said(g.run(order_of(k::SetSwitch{sw::Convoy{}, kConvoy, false}))), "done: ");
  EXPECT_FALSE(g.convoy().auto_);
  ASSERT_EQ(g.convoy().pending.size(), 1u);
  EXPECT_EQ(g.convoy().pending[0], buy(kConvoy, By::Player));
  EXPECT_EQ(queued_ids(g), (std::vector<std::uint32_t>{2, 3, 4, 6}));

  ASSERT_EQ(said(g.run(order_of(k::SetSwitch{sw::Convoy{}, kConvoy, true}))), "done: ");
  EXPECT_TRUE(g.convoy().auto_);
  EXPECT_EQ(queued_ids(g), (std::vector<std::uint32_t>{2, 3, 4, 6}));
}

TEST(MenKinds, AWorkshopTakenInHandDropsTheAutomationsOrdersForItOnly) {
  Game g;
  g.house().workshops = {workshop(kShop), workshop(kOtherShop)};
  queue(g, {order_of(k::Upgrade{kShop}, By::Auto), order_of(k::SetWorkshop{kShop, false}, By::Auto),
            order_of(k::Upgrade{kOtherShop}, By::Auto),
            order_of(k::SetWorkshop{kOtherShop, true}, By::Auto),
            order_of(k::Upgrade{kShop}, By::Player), buy(kConvoy, By::Auto)});
  ASSERT_EQ(said(g.run(order_of(k::SetSwitch{sw::Workshop{}, kShop, false}))), "done: ");
  EXPECT_FALSE(g.house().workshops[0].auto_);
  EXPECT_TRUE(g.house().workshops[1].auto_);
  EXPECT_EQ(queued_ids(g), (std::vector<std::uint32_t>{3, 4, 5, 6}));
}

// The flag that the posture was chosen is raised by a new posture and never lowered here.
TEST(MenKinds, PrioritiesAreReplacedAndANewPostureIsNoted) {
  Game g;
  sim::orders::Priorities p;
  p.posture = g.house().priorities.posture;
  p.reserve = 500;
  p.avoid_goods = {Good{1}};
  ASSERT_EQ(said(g.run(order_of(k::SetPriorities{p}))), "done: ");
  EXPECT_EQ(g.house().priorities, p);
  EXPECT_FALSE(g.house().posture_chosen);

  sim::orders::Priorities safe;
  safe.posture = p.posture == sim::orders::Posture::Safe ? sim::orders::Posture::Grow
                                                         : sim::orders::Posture::Safe;
  ASSERT_EQ(said(g.run(order_of(k::SetPriorities{safe}))), "done: ");
  EXPECT_EQ(g.house().priorities, safe);
  EXPECT_TRUE(g.house().posture_chosen);
  ASSERT_EQ(said(g.run(order_of(k::SetPriorities{safe}))), "done: ");
  EXPECT_TRUE(g.house().posture_chosen);
}

TEST(MenKinds, AnAgentHoldsEachSystemOnceInTheSystemsOrder) {
  Game g;
  g.house().systems = {true, true, true, true, true, true};
  g.house().convoys[0].auto_ = true;
  queue(g, {buy(kConvoy, By::Auto), contract(By::Auto), order_of(k::Deposit{5}, By::Auto),
            buy(kConvoy, By::Player)});
  const auto past_the_last = static_cast<System>(9);
  auto r = g.run(order_of(k::SetAgent{{System::State, System::Trade, System::Trade, past_the_last}}));
  EXPECT_EQ(said(r), "done: the agent holds trade, state");
  EXPECT_EQ(g.house().agent, (std::vector<std::uint8_t>{0, 5}));
  EXPECT_EQ(g.house().systems, (std::array<bool, 6>{false, true, true, true, true, false}));
  EXPECT_FALSE(g.convoy().auto_);
  EXPECT_EQ(queued_ids(g), (std::vector<std::uint32_t>{3, 4}));

  // An empty list leaves the house without an agent.
  EXPECT_EQ(said(g.run(order_of(k::SetAgent{{past_the_last}}))), "done: the agent holds nothing");
  EXPECT_EQ(g.house().agent, std::nullopt);
}

// What the agent gives up goes back to the automation of a house the player does not run;
// the player's own house keeps it in hand.
TEST(MenKinds, SystemsAnAgentGivesUpGoBackToTheAutomationOfAHouseNotThePlayers) {
  for (bool player : {false, true}) {
    Game g;
    g.house().is_player = player;
    g.house().workshops = {workshop(kShop)};
    g.house().workshops[0].auto_ = false;
    g.house().agent = std::vector<std::uint8_t>{0, 1, 2, 200};
    ASSERT_EQ(said(g.run(order_of(k::SetAgent{{System::Finance, System::Kin}}))),
              "done: the agent holds finance, kin")
        << player;
    EXPECT_EQ(g.house().systems,
              (std::array<bool, 6>{!player, !player, false, false, false, false}))
        << player;
    EXPECT_EQ(g.convoy().auto_, !player) << player;
    EXPECT_EQ(g.house().workshops[0].auto_, !player) << player;
    EXPECT_EQ(g.house().agent, (std::vector<std::uint8_t>{2, 3})) << player;
  }
}

}  // namespace t_men_kinds
