// The convoys' road step: the walk of a convoy's waiting orders when it comes to rest, the
// daily call for convoys at rest, the handling's release, and the standing routes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "exec_fixture.hpp"
#include "handling.hpp"
#include "house/convoys.hpp"
#include "market_rec.hpp"
#include "orders.hpp"

namespace t_house_convoys {

using namespace sim::testing::house_exec;
using sim::ids::Good;
using sim::ids::Mkt;
namespace k = sim::orders::kind;
namespace hc = sim::house::convoys;
using sim::orders::By;
using sim::orders::Order;
using sim::orders::TradeTarget;

constexpr double kNoLimit = 1e12;

void lay_out_markets(Game& g) {
  const std::size_t goods = g.world.goods.size();
  g.state.markets = sim::market::Markets::make(g.world.all_markets, goods);
  for (std::size_t cell = 0; cell < g.world.all_markets * goods; ++cell) {
    g.state.markets.stock[cell] = 100 * sim::ids::kUnit;
    g.state.markets.usual[cell] = 10;
  }
  g.derived = sim::derived::Derived::rebuild(g.world, g.state);
}

// The convoy led by the son with two carts at the second market, in a road hour.
void ready(Game& g) {
  lay_out_markets(g);
  g.convoy().leader = kSon;
  g.convoy().units = sim::orders::Units{0, 2, 0, 0};
  g.state.hour = 5;
}

Order buy(Mkt at, By by, double max_price = kNoLimit) {
  return order_of(k::Buy{TradeTarget::Convoy, kConvoy, at, Good{0}, 1, max_price}, by);
}
Order move(Mkt to, By by) { return order_of(k::Move{kConvoy, to}, by); }

std::vector<std::string> texts(const sim::house::House& h, std::size_t from) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < h.messages.size(); ++i) out.push_back(h.messages[i].text);
  return out;
}

// What the order answers when run on its own from the waiting list of a copy of the game.
std::string refusal(const Game& g, const Order& order) {
  Game copy = g;
  auto r = sim::orders::execute_order(copy.world, copy.state, copy.derived, copy.h, order, true,
                                      nullptr, nullptr);
  EXPECT_TRUE(r && std::holds_alternative<sim::orders::Refused>(*r)) << said(r);
  return r && std::holds_alternative<sim::orders::Refused>(*r)
             ? std::get<sim::orders::Refused>(*r).reason
             : "";
}

TEST(HouseConvoys, TheWaitingListIsWalkedWhereTheConvoyStands) {
  const Order buy_at_seat = buy(kSeat, By::Player);
  const Order sell_here =
      order_of(k::Sell{TradeTarget::Convoy, kConvoy, kThere, Good{0}, 1, 0, false});
  const Order auto_buy_at_seat = buy(kSeat, By::Auto);
  const Order auto_move = move(kSeat, By::Auto);
  const Order dear_auto = buy(kThere, By::Auto, 1e-9);
  const Order dear_player = buy(kThere, By::Player, 1e-9);
  struct Case {
    const char* name;
    std::uint8_t hour;
    std::vector<Order> waiting;
    std::vector<Order> left;
    bool leaves;
    std::function<std::vector<std::string>(const Game&)> said;
  };
  const auto nothing = [](const Game&) { return std::vector<std::string>{}; };
  const std::vector<Case> cases{
      {"a move runs anywhere; what waited before it and what comes after stay waiting", 5,
       {buy_at_seat, move(kSeat, By::Player), sell_here},
       {buy_at_seat, sell_here},
       true,
       nothing},
      {"a wait for the opening stops the walk: it and all after it stay", 2,
       {buy_at_seat, auto_move, auto_buy_at_seat},
       {buy_at_seat, auto_move, auto_buy_at_seat},
       false,
       nothing},
      {"a full walk drops what the automation could not do here", 5,
       {auto_buy_at_seat, buy_at_seat},
       {buy_at_seat},
       false,
       nothing},
      {"the automation's refusals are silent, others are told", 5,
       {dear_auto, dear_player},
       {},
       false,
       [&](const Game& g) {
         return std::vector<std::string>{"buy for tester-c7 rejected: " + refusal(g, dear_player)};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g(10'000'000);
    ready(g);
    g.state.hour = c.hour;
    const std::vector<std::string> expected = c.said(g);
    g.convoy().pending = c.waiting;
    const std::size_t logged = g.house().messages.size();
    const auto r = hc::run_pending(g.world, g.state, g.derived, g.h, 0);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(g.convoy().pending, c.left);
    EXPECT_EQ(g.convoy().travel.has_value(), c.leaves);
    EXPECT_EQ(texts(g.house(), logged), expected);
  }
}

// The road step leaves a convoy at rest alone; the morning's call runs its orders. A
// convoy that arrives runs its orders for the market it reached at once.
TEST(HouseConvoys, OrdersRunOnArrivalAndEachMorningNotOnTheRoadStepOfAConvoyAtRest) {
  Game g(10'000'000);
  ready(g);
  const Order here = buy(kThere, By::Player);
  g.convoy().pending = {here};
  ASSERT_TRUE(hc::road(g.world, g.state, g.derived));
  EXPECT_EQ(g.convoy().pending, std::vector<Order>{here});
  EXPECT_EQ(g.convoy().cargo[0], 0);
  ASSERT_TRUE(hc::at_markets(g.world, g.state, g.derived));
  EXPECT_TRUE(g.convoy().pending.empty());
  EXPECT_EQ(g.convoy().cargo[0], sim::ids::kUnit);

  g.convoy().pending = {move(kSeat, By::Player), buy(kSeat, By::Player)};
  ASSERT_TRUE(hc::run_pending(g.world, g.state, g.derived, g.h, 0));
  ASSERT_TRUE(g.convoy().travel);
  EXPECT_EQ(g.convoy().pending.size(), 1U);
  int hours = 0;
  while (g.convoy().travel && hours < 200) {
    g.state.hour = static_cast<std::uint8_t>(4 + hours % 6);
    const auto r = hc::road(g.world, g.state, g.derived);
    ASSERT_TRUE(r) << r.error().message;
    ++hours;
  }
  ASSERT_FALSE(g.convoy().travel) << "still on the road after " << hours << " road hours";
  EXPECT_EQ(g.convoy().at, kSeat);
  EXPECT_EQ(g.convoy().arrived, g.state.day);
  EXPECT_TRUE(g.convoy().pending.empty()) << "the purchase at the seat ran on arrival";
  EXPECT_EQ(g.convoy().cargo[0], 2 * sim::ids::kUnit);
}

// The handling's release runs the waiting orders of a convoy whose handling ended, and
// of a convoy at a market whose warehouse's handling ended; no other.
TEST(HouseConvoys, TheHandlingsReleaseRunsTheConvoysItReleased) {
  for (const bool released : {false, true}) {
    SCOPED_TRACE(released ? "released" : "another's handling ended");
    Game g(10'000'000);
    ready(g);
    g.convoy().pending = {buy(kThere, By::Player)};
    sim::handling::Emptied emptied;
    if (released)
      emptied.insert({g.h, sim::handling::Warehouse{kThere}});
    else
      emptied.insert({g.h, sim::handling::Warehouse{kSeat}});
    ASSERT_TRUE(sim::handling::release(g.world, g.state, g.derived, emptied));
    EXPECT_EQ(g.convoy().pending.empty(), released);
  }
}

sim::house::Standing route(std::vector<sim::orders::StandingStop> stops, bool looped) {
  sim::house::Standing s;
  s.route.stops = std::move(stops);
  s.route.looped = looped;
  return s;
}

// Runs road hours until the convoy comes to rest or its route wraps to its first stop.
void drive(Game& g) {
  const auto wrapped = [&] { return g.convoy().standing && g.convoy().standing->loops > 0; };
  int hours = 0;
  for (; g.convoy().travel && !wrapped() && hours < 200; ++hours) {
    g.state.hour = static_cast<std::uint8_t>(4 + hours % 6);
    const auto r = hc::road(g.world, g.state, g.derived);
    ASSERT_TRUE(r) << r.error().message;
  }
  ASSERT_LT(hours, 200) << "never arrived";
}

// Buy here, sell at the seat: a route that does not loop ends after its last stop; one
// that loops counts its rounds and sets out again.
TEST(HouseConvoys, AStandingRouteTradesAtEachStopAndEndsOrLoops) {
  for (const bool looped : {false, true}) {
    SCOPED_TRACE(looped ? "looped" : "once");
    Game g(10'000'000);
    ready(g);
    const double whole = std::numeric_limits<double>::quiet_NaN();
    g.convoy().standing = route({{kThere, {{Good{0}, 3, kNoLimit}}, {}},
                                 {kSeat, {}, {{Good{0}, whole, 0}, {Good{1}, 5, 0}}}},
                                looped);
    const std::size_t logged = g.house().messages.size();
    ASSERT_TRUE(hc::run_standing(g.world, g.state, g.derived, g.h, 0));
    EXPECT_EQ(g.convoy().cargo[0], 3 * sim::ids::kUnit);
    ASSERT_TRUE(g.convoy().travel) << "it left for the next stop";
    EXPECT_EQ(g.convoy().travel->to, kSeat);
    EXPECT_EQ(g.convoy().standing->next, 1U);
    drive(g);
    EXPECT_EQ(g.convoy().at, kSeat);
    EXPECT_EQ(g.convoy().cargo[0], 0) << "the whole cargo of the good was sold";
    EXPECT_EQ(texts(g.house(), logged), std::vector<std::string>{})
        << "a sell line for a good it does not carry says nothing";
    if (!looped) {
      EXPECT_FALSE(g.convoy().standing);
      EXPECT_FALSE(g.convoy().travel);
    } else {
      ASSERT_TRUE(g.convoy().standing);
      EXPECT_EQ(g.convoy().standing->loops, 1U);
      EXPECT_EQ(g.convoy().standing->next, 0U);
      ASSERT_TRUE(g.convoy().travel) << "it set out on its next round";
      EXPECT_EQ(g.convoy().travel->to, kThere);
    }
  }
}

// A stop that the convoy's carts cannot reach ends the route, said once.
TEST(HouseConvoys, AStopOutOfReachEndsTheRoute) {
  Game g(10'000'000);
  ready(g);
  const Mkt abroad = g.world.market_index.at("champa");
  g.convoy().standing = route({{abroad, {}, {}}}, true);
  const std::size_t logged = g.house().messages.size();
  ASSERT_TRUE(hc::run_standing(g.world, g.state, g.derived, g.h, 0));
  ASSERT_TRUE(hc::run_standing(g.world, g.state, g.derived, g.h, 0));
  EXPECT_FALSE(g.convoy().standing);
  EXPECT_FALSE(g.convoy().travel);
  EXPECT_EQ(texts(g.house(), logged),
            std::vector<std::string>{"tester-c7: no path to the next route stop"});
}

}  // namespace t_house_convoys

namespace t_house_convoys {

// A failing order ends the walk with its error, but the orders it had not finished walking
// stay waiting, in their order, after those kept for another market.
TEST(HouseConvoys, AFailureKeepsTheOrdersNotYetWalked) {
  Game g(10'000'000);
  ready(g);
  g.convoy().cargo.assign(g.world.goods.size(), 0);
  g.convoy().cargo[0] = 5 * sim::ids::kUnit;
  // A sale paid to a house whose coin-holder row has ended fails rather than refuses.
  const auto row = g.house().holder;
  g.state.holders.coin[row.i()] = 0;
  ASSERT_TRUE(g.state.holders.release(row));
  const Order buy_at_seat = buy(kSeat, By::Player);
  const Order sell_here =
      order_of(k::Sell{TradeTarget::Convoy, kConvoy, kThere, Good{0}, 1, 0, false}, By::Player);
  const Order home = move(kSeat, By::Player);
  g.convoy().pending = {buy_at_seat, sell_here, home};
  const auto r = hc::run_pending(g.world, g.state, g.derived, g.h, 0);
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().message.find("has ended"), std::string::npos) << r.error().message;
  EXPECT_EQ(g.convoy().pending, (std::vector<Order>{buy_at_seat, sell_here, home}));
}

}  // namespace t_house_convoys
