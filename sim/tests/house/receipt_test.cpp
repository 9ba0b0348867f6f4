// Receipts of orders: what a house holds, what an order moved, and the receipts the
// player's house keeps in its message log.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "boundary/wire/order.hpp"
#include "derived.hpp"
#include "handling_rec.hpp"
#include "holders.hpp"
#include "house/open.hpp"
#include "house/receipt.hpp"
#include "house_rec.hpp"
#include "json/write.hpp"
#include "market_rec.hpp"
#include "money_areas/exchange.hpp"
#include "orders.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "../sample_world.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace t_house_receipt {

using sim::house::receipt::Holdings;
using sim::ids::Area;
using sim::ids::Good;
using sim::ids::HouseIx;
using sim::ids::kUnit;
using sim::ids::Mkt;
using sim::orders::By;
using sim::orders::Done;
using sim::orders::Order;
using sim::orders::Outcome;
namespace k = sim::orders::kind;

const sim::world::World& world() { return sim::testing::sample_world(); }
std::size_t goods() { return world().goods.size(); }
std::string good_id(std::size_t g) { return world().goods.at(g).id; }

// The sample game with two houses of our own: the player's, then a rival; no other house
// carries the player mark.
struct Ground {
  sim::state::State state = sim::testing::opened_sample().state;
  HouseIx player = add("player", true);
  HouseIx rival = add("rival", false);

  HouseIx add(std::string id, bool is_player) {
    if (is_player)
      for (auto& h : state.houses.list) h.is_player = false;
    const HouseIx ix{static_cast<std::uint16_t>(state.houses.size())};
    sim::house::House h;
    h.id = std::move(id);
    h.is_player = is_player;
    h.holder = state.holders.push(sim::holders::HolderKind::House, Area{0}, std::nullopt, ix.i());
    state.holders.coin[h.holder.v] = 0;
    state.houses.list.push_back(std::move(h));
    return ix;
  }
  sim::house::House& house(HouseIx h) { return state.houses[h]; }
  std::int64_t& coin(sim::ids::Holder holder) { return state.holders.coin[holder.v]; }
  // The house's purse in the area, opened when it has none.
  std::int64_t& purse(HouseIx h, Area area) {
    auto p = sim::money_areas::exchange::purse_in(state, house(h).holder, area);
    if (!p) ADD_FAILURE() << "no purse in area " << unsigned{area.v};
    return coin(p ? *p : house(h).holder);
  }
  void lot(HouseIx h, sim::handling::Place place, Good good, sim::ids::Qty qty) {
    sim::handling::Work work;
    work.goods.push_back({good, qty, 0});
    state.handling.scales[{h, place}].push_back(std::move(work));
  }
};

std::vector<sim::ids::Qty> units(std::vector<double> list) {
  std::vector<sim::ids::Qty> out;
  for (double u : list) out.push_back(static_cast<sim::ids::Qty>(u * kUnit));
  return out;
}

TEST(OrderReceipt, HoldingsCountGoodsWhereverTheyLieAndPursesInTheirOrder) {
  Ground g;
  ASSERT_GE(goods(), 3u);
  sim::house::House& h = g.house(g.player);
  sim::house::Convoy full, short_list;
  full.id = 1;
  full.cargo = units({2.5, 0, 1});
  full.cargo.resize(goods(), 0);
  // An older convoy whose list stops short counts as far as it reaches.
  short_list.id = 2;
  short_list.cargo = units({1});
  h.convoys = {full, short_list};
  h.warehouses[Mkt{1}] = units({0, 4});
  h.warehouses[Mkt{1}].resize(goods(), 0);
  g.lot(g.player, sim::handling::Convoy{1}, Good{1}, kUnit / 2);
  g.lot(g.player, sim::handling::Warehouse{Mkt{1}}, Good{2}, 3 * kUnit);
  g.lot(g.rival, sim::handling::Convoy{1}, Good{0}, 9 * kUnit);
  g.coin(h.holder) = 1000;
  g.purse(g.player, Area{2}) = 30;
  g.purse(g.player, Area{1}) = -5;
  g.purse(g.rival, Area{1}) = 70;

  Holdings expected;
  expected.purses = {{Area{2}, 30}, {Area{1}, -5}};
  expected.goods = units({3.5, 4.5, 4});
  expected.goods.resize(goods(), 0);
  expected.cash = 1000;
  EXPECT_EQ(sim::house::receipt::holdings(world(), g.state, g.player), expected);
}

TEST(OrderReceipt, SinceWritesOnlyWhatChangedInItsOrder) {
  const std::string g0 = good_id(0), g1 = good_id(1);
  struct Case {
    const char* name;
    Holdings earlier;
    Holdings later;
    std::string moved;
  };
  const std::vector<Case> cases{
      {"nothing moved", {{{Area{1}, 9}}, units({1, 2}), 50}, {{{Area{1}, 9}}, units({1, 2}), 50},
       "{}"},
      {"a purchase from cash",
       {{}, units({0, 0}), 5000},
       {{}, units({0, 3.5}), 3800},
       fmt::format(R"({{"cash":-1200,"goods":{{"{}":3.5}}}})", g1)},
      // An opened purse counts from nothing; one only the earlier snapshot had is left out;
      // the later snapshot's order holds.
      {"purses",
       {{{Area{3}, 100}, {Area{7}, 50}, {Area{2}, 10}}, {}, 0},
       {{{Area{5}, 40}, {Area{3}, 60}, {Area{2}, 10}}, {}, 0},
       R"({"purses":{"5":40,"3":-40}})"},
      {"goods over the shorter list only", {{}, units({0}), 0}, {{}, units({1, 2}), 0},
       fmt::format(R"({{"goods":{{"{}":1.0}}}})", g0)},
      {"all three",
       {{{Area{12}, 0}}, units({1, 1}), 7},
       {{{Area{12}, 3}}, units({0.75, 3}), 9},
       fmt::format(R"({{"cash":2,"purses":{{"12":3}},"goods":{{"{}":-0.25,"{}":2.0}}}})", g0, g1)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sim::json::to_text(Holdings::since(c.later, world(), c.earlier)), c.moved) << c.name;
}

Outcome done_with(std::size_t settlements, std::optional<std::string> detail = "deposited") {
  return Done{std::vector<sim::orders::Settlement>(settlements), std::move(detail), 0};
}

Order deposit(std::optional<By> by) {
  Order o;
  o.kind = sim::orders::Kind{k::Deposit{5}};
  o.by = by;
  return o;
}

const boost::json::object kMoved{{"cash", -5}};

TEST(OrderReceipt, KeepLogsOnlyThePlayersOwnAndAgentsBargains) {
  struct Case {
    const char* name;
    std::optional<By> by;
    Outcome outcome;
    bool rival;
    boost::json::object moved;
    bool logged;
  };
  const std::vector<Case> cases{
      {"the player's order", By::Player, done_with(0), false, kMoved, true},
      {"refused, whatever it moved", By::Player, Outcome::refused("no"), false, kMoved, false},
      {"a rival house's order", By::Player, done_with(0), true, kMoved, false},
      {"moved nothing", By::Player, done_with(1), false, {}, false},
      {"an agent's order without a bargain", By::Agent, done_with(0), false, kMoved, false},
      {"an agent's order with a bargain", By::Agent, done_with(1), false, kMoved, true},
      {"the automation's", By::Auto, done_with(1), false, kMoved, false},
      {"a plan's", By::Plan, done_with(1), false, kMoved, false},
      {"an order of no known origin", std::nullopt, done_with(1), false, kMoved, false},
  };
  for (const Case& c : cases) {
    Ground g;
    const HouseIx h = c.rival ? g.rival : g.player;
    g.house(h).messages.push_back({0, "before"});
    sim::house::receipt::keep(world(), g.state, h, deposit(c.by), c.outcome, c.moved);
    const auto& log = g.house(h).messages;
    ASSERT_EQ(log.size(), c.logged ? 2u : 1u) << c.name;
    if (c.logged) {
      EXPECT_TRUE(log.back().text.starts_with("receipt {")) << c.name;
    }
  }
}

TEST(OrderReceipt, TheReceiptTextHoldsOrderDetailMovedHourAndBargains) {
  Ground g;
  g.state.hour = 5;
  g.state.day = 40;
  const Order agent = deposit(By::Agent);
  const Order player = deposit(By::Player);
  auto order_text = [&](const Order& o) {
    return sim::json::to_text(
        sim::boundary::wire::order_json(world(), g.state, g.house(g.player), o));
  };
  ASSERT_NE(order_text(agent).find(R"("source":"agent")"), std::string::npos);
  const boost::json::object moved{{"cash", -5}, {"purses", {{"3", 5}}}};

  sim::house::receipt::keep(world(), g.state, g.player, agent, done_with(2), moved);
  sim::house::receipt::keep(world(), g.state, g.player, player, done_with(0, std::nullopt), moved);
  const auto& log = g.house(g.player).messages;
  ASSERT_EQ(log.size(), 2u);
  const std::string moved_text = R"({"cash":-5,"purses":{"3":5}})";
  EXPECT_EQ(log[0].text,
            fmt::format(R"(receipt {{"order":{},"detail":"deposited","moved":{},"shichen":5,)"
                        R"("bargains":[{{}},{{}}]}})",
                        order_text(agent), moved_text));
  EXPECT_EQ(log[1].text,
            fmt::format(R"(receipt {{"order":{},"detail":null,"moved":{},"shichen":5}})",
                        order_text(player), moved_text));
  EXPECT_EQ(log[1].day, 40);
}

TEST(OrderReceipt, BeyondAHundredReceiptsTheOldestLeavesAndOtherMessagesStay) {
  for (const std::size_t before : {99u, 100u}) {
    Ground g;
    auto& log = g.house(g.player).messages;
    log.push_back({0, "first news"});
    for (std::size_t i = 0; i < before; ++i) log.push_back({0, fmt::format("receipt {}", i)});
    log.push_back({0, "last news"});

    sim::house::receipt::keep(world(), g.state, g.player, deposit(By::Player), done_with(0),
                              kMoved);
    const std::size_t receipts = static_cast<std::size_t>(std::ranges::count_if(
        log, [](const auto& m) { return m.text.starts_with("receipt "); }));
    EXPECT_EQ(receipts, std::min<std::size_t>(before + 1, 100)) << before;
    ASSERT_EQ(log.size(), receipts + 2) << before;
    EXPECT_EQ(log.front().text, "first news");
    EXPECT_EQ(log[1].text, before == 100 ? "receipt 1" : "receipt 0") << before;
    EXPECT_EQ(log[log.size() - 2].text, "last news");
  }
}

// A game whose player's house is seated at the first market, the first good stocked there.
TEST(OrderReceipt, APlayersPurchaseLeavesAReceiptOfWhatItMoved) {
  sim::house::open::Options opening;
  opening.seat = Mkt{0};
  auto opened = sim::state::open_mission(world(), 4411, opening, std::nullopt);
  ASSERT_TRUE(opened) << opened.error().message;
  sim::state::State& state = *opened;
  state.markets = sim::market::Markets::make(world().all_markets, goods());
  const std::size_t cell = state.markets.cell(Mkt{0}, Good{0});
  state.markets.stock[cell] = 400 * kUnit;
  state.markets.usual[cell] = 40;
  state.markets.demand[cell] = 40;
  sim::derived::Derived derived = sim::derived::Derived::rebuild(world(), state);
  const HouseIx h{0};
  ASSERT_TRUE(state.houses[h].is_player);
  const std::uint32_t convoy = state.houses[h].convoys.at(0).id;

  Order buy;
  buy.kind = sim::orders::Kind{
      k::Buy{sim::orders::TradeTarget::Convoy, convoy, Mkt{0}, Good{0}, 5, 1e9}};
  buy.by = By::Player;
  boost::json::object moved;
  auto r = sim::orders::act(world(), state, derived, h, buy, moved);
  ASSERT_TRUE(r) << r.error().message;
  const auto* done = std::get_if<Done>(&*r);
  ASSERT_TRUE(done && done->detail);
  long long spent = 0;
  ASSERT_EQ(std::sscanf(done->detail->c_str(), "bought 5.0 for %lld", &spent), 1) << *done->detail;

  // The goods are still being handled aboard, and count all the same.
  const std::string expected = fmt::format(R"({{"cash":{},"goods":{{"{}":5.0}}}})", -spent,
                                           good_id(0));
  EXPECT_EQ(sim::json::to_text(moved), expected);
  const std::string& last = state.houses[h].messages.back().text;
  ASSERT_TRUE(last.starts_with("receipt ")) << last;
  const boost::json::value receipt = boost::json::parse(last.substr(8));
  EXPECT_EQ(sim::json::to_text(receipt.at("moved")), expected);
  EXPECT_EQ(receipt.at("order").at("type"), boost::json::value("buy"));
  EXPECT_EQ(receipt.at("detail"), boost::json::value(*done->detail));
}

}  // namespace t_house_receipt
