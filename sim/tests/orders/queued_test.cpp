// The day's queued commands: the order in which they run, the automation's batch by house,
// the pools of prepared trades, and what is kept when the day stops on an error.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "derived.hpp"
#include "holders.hpp"
#include "house/trade.hpp"
#include "house_rec.hpp"
#include "market/curves_rec.hpp"
#include "market_rec.hpp"
#include "orders.hpp"
#include "orders/kind_rec.hpp"
#include "orders/queued.hpp"
#include "orders/queued_work.hpp"
#include "orders_rec.hpp"
#include "run/house_trace_rec.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"
#include "../sample_world.hpp"

namespace t_orders_queued {

using sim::ids::Good;
using sim::ids::HouseIx;
using sim::ids::Mkt;
using sim::orders::By;
using sim::orders::Command;
using sim::orders::Order;
using sim::orders::Outcome;
using sim::orders::queued::Fill;
using sim::orders::queued::Prepared;
namespace k = sim::orders::kind;
namespace q = sim::orders::queued;

const Mkt kMarket{1};
const Good kSalt{0};
const Good kOther{1};

// A price of one wen a unit at any stock: pool prices come out exact.
sim::market::curve::Curve flat() { return sim::market::curve::Curve::make(0, 1, 0, 1, 1e300, 1); }

const sim::testing::OpenedSample& opened() { return sim::testing::opened_sample(); }

// What the fake door and the fake finishing steps did, in order.
struct Log {
  std::vector<std::string> events;
  std::vector<std::pair<std::string, std::optional<Fill>>> fills;
};

// A door that leaves every market trade it is given a slot for as a prepared trade, and
// runs everything else at once; the order's note names it in the log.
struct FakeDoor {
  std::shared_ptr<Log> log = std::make_shared<Log>();
  double pocket_share = 0;
  std::optional<std::string> fail_run;
  std::optional<std::string> fail_finish;
  // Queued by the first order run, to see it wait for the next day.
  std::optional<Command> queue_later;

  q::Execute execute() {
    return [this](const sim::world::World&, sim::state::State& state, sim::derived::Derived&,
                  HouseIx house, const Order& order,
                  std::optional<Prepared>* slot) -> sim::Result<Outcome> {
      const std::string name = order.note.value_or("?");
      if (fail_run == name) return sim::err("{} broke", name);
      if (queue_later) {
        state.commands.push_back(*queue_later);
        queue_later.reset();
      }
      if (!slot || !q::market_trade(order)) {
        log->events.push_back("run " + name);
        return Outcome::done(name);
      }
      log->events.push_back("prepare " + name);
      Prepared p;
      if (const auto* b = std::get_if<k::Buy>(&order.kind->v)) {
        sim::market::day_price::BuyLine line;
        line.quantity = sim::ids::qty(b->qty);
        line.limit = b->max_price;
        line.cash = 1e12;
        line.cost_factor = 1;
        p.side = Prepared::Buy{line, sim::house::trade::PurchaseBill{0, 0, pocket_share, house,
                                                                     b->market}};
      } else {
        const auto& s = std::get<k::Sell>(order.kind->v);
        p.side = Prepared::Sell{
            sim::house::trade::SellLine{sim::ids::qty(s.qty), s.min_price, flat(), 1, true}};
      }
      p.finish = [log = log, name, fail = fail_finish](
                     const sim::world::World&, sim::state::State&, sim::derived::Derived&,
                     const std::optional<Fill>& fill,
                     sim::house::trade::Carried* carried) -> sim::Result<Outcome> {
        if (fail == name) return sim::err("{} could not finish", name);
        log->events.push_back("finish " + name);
        log->fills.emplace_back(name, fill);
        if (carried && fill) carried->units += fill->units;
        return Outcome::done(name);
      };
      *slot = std::move(p);
      return Outcome::done("left for the pool");
    };
  }
};

// The sample game with three houses whose text ids run against their indexes.
struct Queue : ::testing::Test {
  const sim::world::World& world = sim::testing::sample_world();
  sim::state::State state = opened().state;
  sim::derived::Derived derived = opened().derived;

  Queue() {
    for (const char* id : {"bo", "b", "a"}) {
      sim::house::House house;
      house.id = id;
      house.seat = kMarket;
      house.holder = state.holders.push(sim::holders::HolderKind::House, sim::ids::Area{0},
                                        std::nullopt,
                                        static_cast<std::uint32_t>(state.houses.size()));
      state.houses.list.push_back(std::move(house));
    }
    // The salt cell holds 50 units against a usual demand of 10 a day.
    state.markets = sim::market::Markets::make(world.all_markets, world.goods.size());
    for (Good g : {kSalt, kOther}) {
      const std::size_t cell = state.markets.cell(kMarket, g);
      state.markets.stock[cell] = sim::ids::qty(50);
      state.markets.usual[cell] = 10;
      state.markets.demand[cell] = 10;
    }
    derived = sim::derived::Derived::rebuild(world, state);
  }

  static Command command(std::uint32_t id, std::uint16_t house, sim::orders::Kind kind, By by,
                         std::string name) {
    Order order;
    order.kind = std::move(kind);
    order.by = by;
    order.note = std::move(name);
    return Command{id, HouseIx{house}, std::move(order)};
  }
  static sim::orders::Kind other() { return sim::orders::Kind{k::EndLease{kMarket}}; }
  static sim::orders::Kind buy(Good g, double qty = 2) {
    return sim::orders::Kind{
        k::Buy{sim::orders::TradeTarget::Warehouse, std::nullopt, kMarket, g, qty, 1e6}};
  }
  static sim::orders::Kind sell(Good g, double qty = 2) {
    return sim::orders::Kind{k::Sell{sim::orders::TradeTarget::Convoy, 7, kMarket, g, qty, 0, false}};
  }

  std::vector<std::uint32_t> queued_ids() const {
    std::vector<std::uint32_t> ids;
    for (const Command& c : state.commands) ids.push_back(c.id);
    return ids;
  }
  std::vector<std::string> applied() const {
    std::vector<std::string> names;
    for (const auto& a : derived.applied) names.push_back(a.order.note.value_or("?"));
    return names;
  }
};

TEST_F(Queue, RunsThePlayersCommandsAloneAndTheAutomationsAsABatchThroughTheRealDoor) {
  derived.house_trace.emplace();
  state.commands = {
      command(1, 0, other(), By::Player, "p1"),
      command(5, 1, other(), By::Auto, "a5"),
      command(4, 0, other(), By::Auto, "a4"),
      command(8, 9, other(), By::Auto, "nobody's"),
      command(6, 1, other(), By::Player, "p6"),
      command(7, 9, other(), By::Player, "nobody's either"),
  };
  ASSERT_TRUE(sim::orders::apply_commands(world, state, derived));
  // Within the batch the earlier command runs first, whatever its place in the list.
  EXPECT_EQ(applied(), (std::vector<std::string>{"p1", "a4", "a5", "p6"}));
  EXPECT_EQ(derived.applied[1].house, HouseIx{0});
  EXPECT_EQ(derived.applied[3].house, HouseIx{1});
  EXPECT_TRUE(state.commands.empty());
  ASSERT_EQ(derived.house_trace->rows.size(), 4U);
  for (const std::string& row : derived.house_trace->rows)
    EXPECT_NE(row.find(R"("at":"queue")"), std::string::npos) << row;
  // Nothing queued: nothing to do.
  derived.applied.clear();
  ASSERT_TRUE(sim::orders::apply_commands(world, state, derived));
  EXPECT_TRUE(derived.applied.empty());
}

TEST_F(Queue, PoolsTheHousesTradesOfOneCellAndRunsATradeAloneWhenNoOtherHouseShares) {
  FakeDoor door;
  state.commands = {
      command(2, 0, buy(kSalt, 0.02), By::Auto, "bo2"),
      command(3, 1, buy(kSalt, 0.03), By::Auto, "b3"),
      command(4, 2, buy(kOther, 0.01), By::Auto, "a4"),
      command(5, 2, buy(kSalt, 0.01), By::Auto, "a5"),
  };
  ASSERT_TRUE(q::apply_with(world, state, derived, door.execute()));
  // The pool is worked in the order of the houses' text ids. House a's first market trade
  // is of another good, so a stays out of the salt pool; its trades then find no other
  // house and run alone, without a slot.
  EXPECT_EQ(door.log->events,
            (std::vector<std::string>{"prepare b3", "prepare bo2", "finish b3", "finish bo2",
                                      "run a4", "run a5"}));
  ASSERT_EQ(door.log->fills.size(), 2U);
  const Fill b3 = door.log->fills[0].second.value();
  const Fill bo2 = door.log->fills[1].second.value();
  EXPECT_EQ(b3.units, sim::ids::qty(0.03));
  EXPECT_EQ(bo2.units, sim::ids::qty(0.02));
  // One day price for both, which lies above the price of the smaller purchase alone.
  EXPECT_EQ(b3.price, bo2.price);
  const double alone = sim::market::day_price::pool_price(
      state.markets.stock_of(kMarket, kSalt), derived.curves.fresh(state.markets, kMarket, kSalt),
      world.goods[kSalt.i()].base_price, sim::ids::qty(0.02));
  EXPECT_GT(b3.price, alone);
  for (const Fill& f : {b3, bo2}) {
    EXPECT_EQ(f.factor, 1);
    EXPECT_FALSE(f.payment);
  }
  EXPECT_GE(b3.value, bo2.value);
  EXPECT_EQ(applied(), (std::vector<std::string>{"b3", "bo2", "a4", "a5"}));
}

TEST_F(Queue, SellersOfTheCellGoFirstAndAHousesEarlierCommandsRunBeforeThePoolIsPrepared) {
  FakeDoor door;
  state.commands = {
      command(1, 0, buy(kSalt), By::Auto, "bo1"),
      command(2, 1, other(), By::Auto, "b2"),
      command(3, 1, sell(kSalt), By::Auto, "b3"),
      command(4, 2, sell(kSalt), By::Auto, "a4"),
      command(9, 0, other(), By::Player, "bo9"),
  };
  ASSERT_TRUE(q::apply_with(world, state, derived, door.execute()));
  EXPECT_EQ(door.log->events,
            (std::vector<std::string>{"run b2", "prepare a4", "prepare b3", "finish a4",
                                      "finish b3", "run bo1", "run bo9"}));
}

TEST_F(Queue, APoolThatPreparesOneTradeFinishesItAloneAndARefusalIsCompleted) {
  FakeDoor door;
  q::Execute fake = door.execute();
  // House b's trade is refused by the door instead of being left for the pool.
  q::Execute door_refusing_b = [&](const sim::world::World& w, sim::state::State& s,
                                   sim::derived::Derived& d, HouseIx house, const Order& order,
                                   std::optional<Prepared>* slot) -> sim::Result<Outcome> {
    if (house == HouseIx{1}) return Outcome::refused("no goods");
    return fake(w, s, d, house, order, slot);
  };
  state.commands = {
      command(1, 0, sell(kSalt), By::Auto, "bo1"),
      command(2, 1, sell(kSalt), By::Auto, "b2"),
  };
  ASSERT_TRUE(q::apply_with(world, state, derived, door_refusing_b));
  EXPECT_EQ(door.log->events, (std::vector<std::string>{"prepare bo1", "finish bo1"}));
  ASSERT_EQ(door.log->fills.size(), 1U);
  EXPECT_FALSE(door.log->fills[0].second);
  ASSERT_EQ(derived.applied.size(), 2U);
  EXPECT_EQ(derived.applied[0].order.note, "b2");
  EXPECT_FALSE(derived.applied[0].outcome.ok());
}

// Each buyer's purse is empty, and a pocket share of the cost must be paid in copper.
TEST_F(Queue, APurchasePoolInTheBaseMoneyAreaDropsNobody) {
  ASSERT_EQ(world.area_of_market[kMarket.i()], sim::ids::Area{0});
  FakeDoor door;
  door.pocket_share = 0.5;
  state.commands = {
      command(1, 0, buy(kSalt, 2), By::Auto, "bo1"),
      command(2, 1, buy(kSalt, 2), By::Auto, "b2"),
  };
  ASSERT_TRUE(q::apply_with(world, state, derived, door.execute()));
  ASSERT_EQ(door.log->fills.size(), 2U);
  for (const auto& [name, fill] : door.log->fills) EXPECT_EQ(fill->units, sim::ids::qty(2)) << name;
}

TEST_F(Queue, APurchasePoolInAnotherMoneyAreaDropsTheBuyerWhoCannotPayAndPricesTheRestAgain) {
  sim::world::World away = world;
  away.area_of_market[kMarket.i()] = sim::ids::Area{1};
  // The houses keep their coin in the market's money, where the bill of a purchase is paid.
  for (std::uint32_t i = 0; i < 3; ++i)
    state.houses[HouseIx{static_cast<std::uint16_t>(i)}].holder = state.holders.push(
        sim::holders::HolderKind::House, sim::ids::Area{1}, std::nullopt, i);
  FakeDoor door;
  state.holders.coin[state.houses[HouseIx{0}].holder.v] = 1'000'000;
  state.commands = {
      command(1, 0, buy(kSalt, 2), By::Auto, "bo1"),
      command(2, 1, buy(kSalt, 2), By::Auto, "b2"),
      command(3, 2, buy(kSalt, 2), By::Auto, "a3"),
  };
  ASSERT_TRUE(q::apply_with(away, state, derived, door.execute()));
  ASSERT_EQ(door.log->events.size(), 6U);
  std::map<std::string, Fill> fills;
  for (const auto& [name, fill] : door.log->fills) fills[name] = *fill;
  EXPECT_EQ(fills["a3"].units, 0);
  EXPECT_EQ(fills["a3"].value, 0);
  EXPECT_EQ(fills["b2"].units, 0);
  EXPECT_EQ(fills["bo1"].units, sim::ids::qty(2));
  EXPECT_GT(fills["bo1"].value, 0);
  // The price is that of the one buyer left, which is below the price of all three.
  FakeDoor all;
  state.holders.coin[state.houses[HouseIx{1}].holder.v] = 1'000'000;
  state.holders.coin[state.houses[HouseIx{2}].holder.v] = 1'000'000;
  state.commands = {
      command(1, 0, buy(kSalt, 2), By::Auto, "bo1"),
      command(2, 1, buy(kSalt, 2), By::Auto, "b2"),
      command(3, 2, buy(kSalt, 2), By::Auto, "a3"),
  };
  ASSERT_TRUE(q::apply_with(away, state, derived, all.execute()));
  ASSERT_EQ(all.log->fills.size(), 3U);
  for (const auto& [name, fill] : all.log->fills) EXPECT_EQ(fill->units, sim::ids::qty(2)) << name;
  EXPECT_LT(fills["bo1"].price, all.log->fills[0].second->price);
}

TEST_F(Queue, CommandsQueuedWhileThePartRunsWaitForTheNextDay) {
  FakeDoor door;
  door.queue_later = command(10, 0, other(), By::Player, "later");
  state.commands = {command(1, 0, other(), By::Player, "p1"),
                    command(2, 1, other(), By::Auto, "a2")};
  ASSERT_TRUE(q::apply_with(world, state, derived, door.execute()));
  EXPECT_EQ(door.log->events, (std::vector<std::string>{"run p1", "run a2"}));
  EXPECT_EQ(queued_ids(), (std::vector<std::uint32_t>{10}));
}

// The day stops at the error, and what it had not yet carried out waits for the next run
// in its order, before what the day queued.
TEST_F(Queue, AnErrorKeepsTheCommandsNotYetCarriedOutInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<Command> commands;
    std::optional<std::string> fail_run;
    std::optional<std::string> fail_finish;
    std::string error;
    std::vector<std::uint32_t> kept;
  };
  const std::vector<Case> cases{
      {"a single command",
       {command(1, 0, other(), By::Player, "p1"), command(2, 1, other(), By::Player, "p2"),
        command(3, 2, other(), By::Auto, "a3")},
       "p2", std::nullopt, "p2 broke", {3, 50}},
      {"in a batch",
       {command(1, 0, other(), By::Player, "p1"), command(3, 0, other(), By::Auto, "a3"),
        command(2, 1, other(), By::Auto, "a2"), command(4, 1, other(), By::Auto, "a4"),
        command(5, 0, other(), By::Auto, "a5"), command(6, 1, other(), By::Player, "p6")},
       "a3", std::nullopt, "a3 broke", {4, 5, 6, 50}},
      {"finishing a pool",
       {command(1, 0, other(), By::Player, "p1"), command(2, 0, sell(kSalt), By::Auto, "bo2"),
        command(3, 1, sell(kSalt), By::Auto, "b3"), command(4, 2, sell(kSalt), By::Auto, "a4"),
        command(5, 2, other(), By::Auto, "a5"), command(6, 1, other(), By::Player, "p6")},
       std::nullopt, "b3", "b3 could not finish", {2, 5, 6, 50}},
      {"preparing a pool",
       {command(1, 0, other(), By::Player, "p1"), command(2, 0, sell(kSalt), By::Auto, "bo2"),
        command(3, 1, sell(kSalt), By::Auto, "b3"), command(4, 2, sell(kSalt), By::Auto, "a4")},
       "b3", std::nullopt, "b3 broke", {2, 4, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.commands = c.commands;
    FakeDoor door;
    door.fail_run = c.fail_run;
    door.fail_finish = c.fail_finish;
    door.queue_later = command(50, 0, other(), By::Player, "later");
    auto r = q::apply_with(world, state, derived, door.execute());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, c.error);
    EXPECT_EQ(queued_ids(), c.kept);
  }
}

// ---- the sale pool's arithmetic ----

sim::house::trade::SellLine line(double units, double floor, bool known) {
  return sim::house::trade::SellLine{sim::ids::qty(units), floor, flat(), 1, known};
}

TEST(SalePool, SharesTheQuantityTheSellersAcceptAndTheBuyersCanPay) {
  struct Case {
    const char* name;
    std::vector<sim::house::trade::SellLine> lines;
    sim::trade_credit::Landing landing;
    std::vector<sim::ids::Qty> units;
    std::vector<std::int64_t> payments;
  };
  const std::vector<Case> cases{
      // 31.2 rounds to 31: each its 10, and the one wen left to the first.
      {"payments of 10.4 each",
       {line(10.4, 0, true), line(10.4, 0, false), line(10.4, 0, true)},
       {1000, 1, 0},
       {10'400'000, 10'400'000, 10'400'000},
       {11, 10, 10}},
      {"buyers without cash", {line(3, 0, true), line(2, 0, false)}, {0, 1, 0}, {0, 0}, {0, 0}},
      // Cash for 8 wen: the known sellers alone can carry it.
      {"the known sellers first",
       {line(5, 0, true), line(5, 0, false), line(5, 0, true)},
       {8, 1, 0},
       {4'249'999, 0, 4'249'999},
       {4, 0, 4}},
      // Cash for 12 wen: the known sellers' whole offers, the rest to the other.
      {"the others share what the known cannot carry",
       {line(5, 0, true), line(5, 0, false), line(5, 0, true)},
       {12, 1, 0},
       {5'000'000, 2'499'999, 5'000'000},
       {5, 2, 5}},
      // The landing halves the price at 10 units: the sellers asking half stop there; the
      // firm seller sells all it offers and the other two share the rest.
      {"firm sellers whole, those at their floor share the rest",
       {line(5, 0, false), line(5, 0.5, true), line(5, 0.5, true)},
       {1000, 1, 0.1},
       {5'000'000, 2'500'000, 2'500'000},
       {3, 1, 1}},
      {"a floor above every price", {line(5, 2, true)}, {1000, 1, 0}, {0}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Fill> fills = q::sale_fills(1, 100, c.lines, c.landing);
    ASSERT_EQ(fills.size(), c.lines.size());
    for (std::size_t i = 0; i < fills.size(); ++i) {
      EXPECT_EQ(fills[i].units, c.units[i]) << i;
      EXPECT_EQ(fills[i].payment, c.payments[i]) << i;
      EXPECT_EQ(fills[i].price, 1) << i;
    }
  }
}

TEST_F(Queue, ASalePoolFinishesEachSellerWithItsPaymentInPoolOrder) {
  FakeDoor door;
  q::Day day;
  day.taken = {command(1, 0, sell(kSalt, 10.4), By::Auto, "bo1"),
               command(2, 1, sell(kSalt, 10.4), By::Auto, "b2"),
               command(3, 2, sell(kSalt, 10.4), By::Auto, "a3")};
  day.gone.assign(3, 0);
  std::vector<q::Pending> pool;
  for (std::size_t at : {2U, 0U, 1U}) {
    std::optional<Prepared> slot;
    const Command& c = day.taken[at];
    ASSERT_TRUE(door.execute()(world, state, derived, c.house, c.order, &slot));
    pool.push_back(q::Pending{at, std::move(*slot)});
  }
  ASSERT_TRUE(q::settle_sales(world, state, derived, day, q::Key{kMarket, kSalt, true}, pool,
                              sim::trade_credit::Landing{1000, 1, 0}));
  ASSERT_EQ(door.log->fills.size(), 3U);
  // The three equal sales leave one wen over, which goes to the first in pool order.
  EXPECT_EQ(door.log->fills[0].first, "a3");
  const std::int64_t each = door.log->fills[1].second->payment.value();
  EXPECT_GT(each, 0);
  EXPECT_EQ(door.log->fills[0].second->payment, each + 1);
  EXPECT_EQ(door.log->fills[2].second->payment, each);
  EXPECT_EQ(applied(), (std::vector<std::string>{"a3", "bo1", "b2"}));
  EXPECT_EQ(day.gone, (std::vector<std::uint8_t>{1, 1, 1}));
}

// Through the real door: the automation of two houses buys salt into their convoys at one
// market and the two are filled at one day price; a third house buying alone is not pooled.
TEST_F(Queue, TwoHousesBuyingThroughTheHousesOwnOrdersShareOneDayPrice) {
  for (std::size_t i = 0; i < 3; ++i) {
    sim::house::House& h = state.houses.list[i];
    sim::house::Convoy convoy;
    convoy.id = static_cast<std::uint32_t>(100 + i);
    convoy.at = i < 2 ? kMarket : Mkt{0};
    convoy.cargo.assign(world.goods.size(), 0);
    convoy.cost_basis.assign(world.goods.size(), 0);
    h.convoys.push_back(std::move(convoy));
    state.holders.coin[h.holder.v] = 1'000'000;
  }
  // The lone buyer's market holds salt too.
  state.markets.stock[state.markets.cell(Mkt{0}, kSalt)] = sim::ids::qty(50);
  derived = sim::derived::Derived::rebuild(world, state);
  auto convoy_buy = [](std::uint32_t convoy, Mkt at) {
    return sim::orders::Kind{
        k::Buy{sim::orders::TradeTarget::Convoy, convoy, at, kSalt, 4, 1e6}};
  };
  state.commands = {
      command(1, 0, convoy_buy(100, kMarket), By::Auto, "bo"),
      command(2, 1, convoy_buy(101, kMarket), By::Auto, "b"),
      command(3, 2, convoy_buy(102, Mkt{0}), By::Auto, "a"),
  };
  const std::int64_t before[2] = {
      state.holders.coin[state.houses.list[0].holder.v],
      state.holders.coin[state.houses.list[1].holder.v]};
  auto r = sim::orders::apply_commands(world, state, derived);
  ASSERT_TRUE(r) << r.error().message;
  ASSERT_EQ(derived.applied.size(), 3U);
  std::map<std::string, std::string> said;
  for (const auto& a : derived.applied) {
    const auto* done = std::get_if<sim::orders::Done>(&a.outcome);
    said[a.order.note.value_or("?")] = done ? done->detail.value_or("") : "refused";
  }
  for (const char* name : {"bo", "b", "a"})
    EXPECT_EQ(said[name].rfind("bought 4.0 for ", 0), 0U) << name << ": " << said[name];
  // One price for the pool: the same units cost the two houses the same, but for the wen
  // that sharing the pool's cost in whole wen leaves to one of them. Bought one after the
  // other, the second would pay several wen more, at the price the first left.
  const std::int64_t paid0 = before[0] - state.holders.coin[state.houses.list[0].holder.v];
  const std::int64_t paid1 = before[1] - state.holders.coin[state.houses.list[1].holder.v];
  EXPECT_GT(paid0, 0);
  EXPECT_LE(std::max(paid0, paid1) - std::min(paid0, paid1), 1);
  EXPECT_EQ(said["bo"].substr(std::string("bought 4.0 for ").size()),
            std::to_string(paid0));
}

}  // namespace t_orders_queued
