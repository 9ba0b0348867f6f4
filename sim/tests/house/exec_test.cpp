// The house's executor: which kinds it carries out and where each goes, waiting for a
// convoy, paying a town, haggling, forfeits and the sale text.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "exec_fixture.hpp"
#include "house/orders.hpp"
#include "ledger.hpp"
#include "market.hpp"
#include "orders/tags.hpp"
#include "../orders/sample_kinds.hpp"

namespace t_house_exec {

using namespace sim::testing::house_exec;
using sim::testing::sample_world;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::orders::Building;
using sim::orders::TradeTarget;
namespace k = sim::orders::kind;
namespace ho = sim::house::orders;

// Every kind, filled two ways: the house's kinds answer, the others are passed on and
// nothing at all changes for them.
TEST(HouseExec, OnlyTheThirtyHouseKindsAreCarriedOut) {
  std::size_t owned = 0;
  for (std::size_t tag = 0; tag < sim::orders::kKinds; ++tag) {
    for (bool bare : {false, true}) {
      Game g(1'000'000);
      const auto before = g.bytes();
      sim::orders::Order o;
      o.kind = sim::testing::sample_kind(tag, bare, 3);
      o.by = sim::orders::By::Player;
      const bool house_kind = ho::owns(*o.kind);
      auto r = ho::execute(g.world, g.state, g.derived, g.h, o, false, std::nullopt, nullptr);
      ASSERT_TRUE(r) << tag << ": " << r.error().message;
      EXPECT_EQ(r->has_value(), house_kind) << o.kind->type_name();
      if (!house_kind) {
        EXPECT_EQ(g.bytes(), before) << o.kind->type_name();
      }
      if (!bare && house_kind) ++owned;
    }
  }
  // A pawnshop build among the samples is the pawn module's, so count the kinds.
  std::size_t kinds = 0;
  for (std::size_t tag = 0; tag < sim::orders::kKinds; ++tag) {
    sim::orders::Kind kind = sim::testing::sample_kind(tag, false, 3);
    if (auto* b = std::get_if<k::Build>(&kind.v)) b->building = Building::Warehouse;
    kinds += ho::owns(kind) ? 1 : 0;
  }
  EXPECT_EQ(kinds, 30u);
  EXPECT_LE(owned, 30u);
}

// Each house kind reaches its own handler: the first refusal tells which one answered.
TEST(HouseExec, EachHouseKindReachesItsHandler) {
  const Mkt abroad{static_cast<std::uint16_t>(sample_world().province_count)};
  struct Case {
    sim::orders::Order order;
    std::string expected;
  };
  const std::vector<Case> cases{
      {order_of(k::Buy{TradeTarget::Pawnshop, kConvoy, kThere, Good{0}, 1, 10}),
       "a pawnshop receives pledged goods"},
      {order_of(k::Sell{TradeTarget::Pawnshop, kConvoy, kThere, Good{0}, 1, 10, false}),
       "no pawnshop there"},
      {order_of(k::Store{99, kThere, Good{0}, 1, false}), "no such convoy or good"},
      {order_of(k::Withdraw{99, kThere, Good{0}, 1}), "no such convoy or good"},
      {order_of(k::MovePawnGoods{kThere, kConvoy, Good{0}, 1}), "no pawnshop there"},
      {order_of(k::BuyFromMakers{kConvoy, kThere, Good{0}, 0, 10}), "quantity must be positive"},
      {order_of(k::Haggle{99, kThere, Good{0}, sim::orders::HaggleSide::Buy, {5}, false}),
       "no such convoy"},
      {order_of(k::Build{Building::Warehouse, abroad, std::nullopt}), "no such province"},
      {order_of(k::Borrow{0.4, std::nullopt}), "amount must be positive"},
      {order_of(k::Assign{99, sim::orders::assignment::None{}}), "no such kin"},
      {order_of(k::Move{kConvoy, kSeat}), "a convoy must be led by a kin member"},
      {order_of(k::MoveHidden{}), "no such convoy"},
      {order_of(k::MoveOwnBoats{}), "no such convoy"},
      {order_of(k::MovePrepared{}), "no such convoy"},
      {order_of(k::NewConvoy{kThere, kSon, sim::orders::Units{0, 0, 1, 0}}),
       "sea-going ships are bought at a port"},
      {order_of(k::BuyTransport{kConvoy, sim::orders::Unit::Cart, 0.5}),
       "a whole number of units"},
      {order_of(k::SellTransport{kConvoy, sim::orders::Unit::Cart, 1}),
       "the convoy holds fewer units of that kind"},
      {order_of(k::SetStanding{kConvoy, sim::orders::StandingRoute{}}),
       "a route needs two stops"},
      {order_of(k::Licence{kConvoy, std::nullopt}),
       "a licence is issued by the 市舶司 where the convoy stands"},
      {order_of(k::Upgrade{1}), "no such workshop"},
      {order_of(k::SetWorkshop{1, true}), "no such workshop"},
      {order_of(k::Repay{1, 5}), "no such loan"},
      {order_of(k::Deposit{}), "amount must be positive"},
      {order_of(k::WithdrawDeposit{}), "amount must be positive"},
      {order_of(k::Attend{}), "attend: not available yet"},
      {order_of(k::SetSwitch{sim::orders::switches::Convoy{}, std::nullopt, false}),
       "no such convoy"},
      {order_of(k::SetPriorities{}), "done: "},
      {order_of(k::SetAgent{}), "done: the agent holds nothing"},
      {order_of(k::BuyWord{}), "buyWord: not available yet"},
      {order_of(k::PlantNews{}), "plantNews: not available yet"},
  };
  for (const Case& c : cases) {
    Game g;
    const auto before = g.bytes();
    EXPECT_EQ(said(g.run(c.order)), c.expected) << c.order.kind->type_name();
    EXPECT_EQ(g.bytes(), before) << c.order.kind->type_name();
  }
  // A pawnshop is built by the pawn module; a warehouse here.
  Game g;
  EXPECT_EQ(said(g.run(order_of(k::Build{Building::Pawnshop, kThere, std::nullopt}))),
            "error: not a house order");
  EXPECT_EQ(said(g.run(order_of(k::CloseBranch{kThere}))), "error: not a house order");
}

TEST(HouseExec, AWaitingOrderIsKeptOnceOnItsConvoy) {
  Game g;
  const auto o = order_of(k::Store{kConvoy, kSeat, Good{0}, 1, false});
  EXPECT_EQ(said(g.run(o)), "done: waits for the convoy");
  ASSERT_EQ(g.convoy().pending.size(), 1u);
  EXPECT_EQ(g.convoy().pending[0], o);
  // Run again from the list it stays there once, and may no longer wait.
  EXPECT_EQ(said(ho::wait_on(g.state, g.h, 0, o, true)), "done: waits for the convoy");
  EXPECT_EQ(g.convoy().pending.size(), 1u);
  EXPECT_EQ(said(g.run(o, true)), "convoy not at the market");
  EXPECT_EQ(g.convoy().pending.size(), 1u);
}

TEST(HouseExec, ATownIsPaidAtItsProvinceForACountyMarket) {
  const auto& world = sample_world();
  ASSERT_GT(world.counties.counties.size(), 0u);
  // A county in the home money, so that the house pays from its own coin.
  std::optional<Mkt> county;
  for (std::size_t i = 0; i < world.counties.counties.size() && !county; ++i) {
    const Mkt m{static_cast<std::uint16_t>(world.first_county() + i)};
    if (world.area_of_market[m.i()] == sim::ids::Area{0}) county = m;
  }
  ASSERT_TRUE(county);
  const Mkt province = world.counties.prefecture(*county);
  ASSERT_NE(province, *county);
  const auto& layout = world.holder_layout;
  const std::size_t payee = layout.class_base + layout.classes * province.i() + world.roles.town;
  const std::size_t county_row = layout.class_base + layout.classes * county->i() + world.roles.town;

  Game g(5'000);
  const std::int64_t town_before = g.state.holders.coin[payee];
  const std::int64_t house_before = g.state.holders.coin[g.house().holder.v];
  auto paid = ho::pay_towns(g.world, g.state, g.derived, g.h, *county, 1'234.5,
                            sim::ledger::Kind::Building);
  ASSERT_TRUE(paid) << paid.error().message;
  EXPECT_EQ(*paid, 1'235);
  EXPECT_EQ(g.state.holders.coin[payee] - town_before, 1'235);
  EXPECT_EQ(house_before - g.state.holders.coin[g.house().holder.v], 1'235);
  if (county_row < g.state.holders.coin.size()) {
    EXPECT_EQ(g.state.holders.coin[county_row], opened().state.holders.coin[county_row]);
  }
}

TEST(HouseExec, HaggleRefusalsLeaveTheGameAsItWas) {
  const auto& world = sample_world();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Mkt abroad{static_cast<std::uint16_t>(world.province_count)};
  ASSERT_LT(abroad.i(), world.market_count);
  using Side = sim::orders::HaggleSide;
  auto haggle = [](std::vector<double> asks, Side side = Side::Buy, Mkt at = kThere,
                   Good good = Good{0}) {
    return order_of(k::Haggle{kConvoy, at, good, side, std::move(asks), false});
  };
  auto led = [](Game& g) { g.convoy().leader = kSon; };
  struct Case {
    const char* name;
    std::function<void(Game&)> setup;
    sim::orders::Order order;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"nobody leads", nullptr, haggle({5}), "a convoy must be led by a kin member to bargain"},
      {"a stranger leads", [](Game& g) { g.convoy().leader = 12345; }, haggle({5}),
       "a convoy must be led by a kin member to bargain"},
      {"elsewhere", led, haggle({5}, Side::Buy, kSeat), "the convoy is not in that town"},
      {"abroad",
       [&](Game& g) {
         led(g);
         g.convoy().at = abroad;
       },
       haggle({5}, Side::Buy, abroad), "no broker of ours abroad"},
      {"no such good", led,
       haggle({5}, Side::Buy, kThere, Good{static_cast<std::uint16_t>(world.goods.size())}),
       "no good " + std::to_string(world.goods.size())},
      {"no asks", led, haggle({}), "one to 3 asks"},
      {"four asks", led, haggle({1, 2, 3, 4}), "one to 3 asks"},
      {"an ask of 0", led, haggle({5, 0}), "an ask is a % above 0 and at most 12"},
      {"an ask above the most", led, haggle({12.5}), "an ask is a % above 0 and at most 12"},
      {"an ask not a number", led, haggle({nan}), "an ask is a % above 0 and at most 12"},
      {"bargained on the other side",
       [](Game& g) {
         g.convoy().leader = kSon;
         sim::bargain::Bargain b;
         b.market = kThere;
         b.good = Good{0};
         b.side = sim::bargain::Side::Sell;
         g.convoy().bargains.push_back(b);
       },
       haggle({5}), "already bargained over this good on this visit"},
      {"three good asks, no broker", led, haggle({12, 6, 3}), "the broker asks the going price"},
  };
  for (const Case& c : cases) {
    Game g;
    if (c.setup) c.setup(g);
    const auto before = g.bytes();
    EXPECT_EQ(said(g.run(c.order)), c.expected) << c.name;
    EXPECT_EQ(g.bytes(), before) << c.name;
  }
}

TEST(HouseExec, ForfeitTakesItsShareOfEveryLine) {

  const Mkt market = kThere;
  // The goods are sold to the market's buyers, so the game needs its market grid.
  auto laden = [](Game& g) {
    if (g.state.markets.markets() == 0) {
      g.state.markets = sim::market::Markets::make(g.world.all_markets, g.world.goods.size());
      g.derived = sim::derived::Derived::rebuild(g.world, g.state);
    }
    g.convoy().cargo[0] = 4'000'000;
    g.convoy().cost_basis[0] = 900;
    g.convoy().cargo[1] = 2'500'000;
    g.convoy().cost_basis[1] = 301;
    g.convoy().units = sim::orders::Units{2, 3, 4, 5};
  };
  {
    Game g;
    laden(g);
    const auto cargo = g.convoy().cargo;
    const auto basis = g.convoy().cost_basis;
    const std::int64_t coin = g.state.holders.coin[g.house().holder.v];
    ASSERT_TRUE(ho::forfeit(g.world, g.state, g.derived, g.h, 0, {0, market, true}));
    EXPECT_EQ(g.convoy().cargo, cargo);
    EXPECT_EQ(g.convoy().cost_basis, basis);
    EXPECT_EQ(g.state.holders.coin[g.house().holder.v], coin);
    // The vessels go even when no goods do; carts and pack animals stay.
    EXPECT_EQ(g.convoy().units, (sim::orders::Units{0, 3, 0, 5}));
  }
  {
    Game g;
    laden(g);
    const std::int64_t coin = g.state.holders.coin[g.house().holder.v];
    ASSERT_TRUE(ho::forfeit(g.world, g.state, g.derived, g.h, 0, {1, market, false}));
    EXPECT_EQ(g.convoy().cargo[0], 0);
    EXPECT_EQ(g.convoy().cargo[1], 0);
    EXPECT_EQ(g.convoy().cost_basis[0], 0);
    EXPECT_EQ(g.convoy().cost_basis[1], 0);
    EXPECT_GE(g.state.holders.coin[g.house().holder.v], coin);
    EXPECT_EQ(g.convoy().units, (sim::orders::Units{2, 3, 4, 5}));
  }
  {
    // Half a line keeps half its booked cost, rounded half up.
    Game g;
    laden(g);
    ASSERT_TRUE(ho::forfeit(g.world, g.state, g.derived, g.h, 0, {0.5, market, false}));
    EXPECT_EQ(g.convoy().cargo[0], 2'000'000);
    EXPECT_EQ(g.convoy().cost_basis[0], 450);
    EXPECT_EQ(g.convoy().cargo[1], 1'250'000);
    EXPECT_EQ(g.convoy().cost_basis[1], 151);
  }
}

TEST(HouseExec, SaleTextWritesOneDecimal) {
  struct Case {
    ho::SoldLot sale;
    bool false_declaration;
    const char* expected;
  };
  const Case cases[] = {
      {{2'500'000, 300, false}, false, "sold 2.5 for 300"},
      {{2'000'000, 300, false}, true, "sold 2.0 for 300"},
      {{1'250'000, 0, true}, true, "false declaration caught: 1.2 forfeited"},
      {{2'000'000, 0, true}, false, "adulterated sale caught: 2.0 forfeited"},
  };
  for (const Case& c : cases) EXPECT_EQ(ho::sale_text(c.sale, c.false_declaration), c.expected);
}

TEST(HouseExec, GlossAndRounding) {
  EXPECT_EQ(ho::round_half_up(2.5), 3);
  EXPECT_EQ(ho::round_half_up(-2.5), -2);
  EXPECT_EQ(ho::round_half_up(2.4999), 2);
  EXPECT_TRUE(std::isinf(ho::round_half_up(-std::numeric_limits<double>::infinity())));
  const auto& world = sample_world();
  const bool has = world.locale.en.contains("term.gongping");
  EXPECT_EQ(ho::gloss(world), has ? " (" + world.locale.en.at("term.gongping") + ")" : "");
}

}  // namespace t_house_exec
