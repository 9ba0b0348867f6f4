// The house's handling, building, storing, assigning and borrowing orders: what each
// refuses (changing nothing), and what storing and withdrawing move.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "exec_fixture.hpp"
#include "handling.hpp"
#include "house.hpp"
#include "house/orders.hpp"
#include "house/trade.hpp"
#include "js.hpp"
#include "movement/remittance.hpp"

namespace t_house_orders {

using namespace sim::testing::house_exec;
using sim::testing::sample_world;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::orders::Building;
namespace k = sim::orders::kind;
namespace as = sim::orders::assignment;
namespace ho = sim::house::orders;

using Act = std::function<sim::Result<sim::orders::Outcome>(Game&)>;

Act order(sim::orders::Order o, bool pending = false) {
  return [o = std::move(o), pending](Game& g) { return g.run(o, pending); };
}
Act handling_order(k::SetHandling x, bool now, sim::orders::By by = sim::orders::By::Player) {
  return [=](Game& g) {
    return ho::set_handling(g.world, g.state, g.derived, g.h, order_of(x, by), now);
  };
}
template <class A>
Act assign_to(A to, std::uint32_t kin = kSon) {
  return order(order_of(k::Assign{kin, sim::orders::Assignment{to}}));
}

TEST(HouseOrders, RefusalsChangeNothing) {
  const auto& world = sample_world();
  const Mkt abroad{static_cast<std::uint16_t>(world.province_count)};
  const Mkt third{2};
  const Good bad_good{static_cast<std::uint16_t>(world.goods.size())};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto away = [](Game& g) { g.convoy().travel.emplace(); };
  auto son = [](Game& g) -> sim::house::kin::Kin& { return g.house().kin[0]; };
  auto branch_there = [](Game& g) { g.house().branches.push_back({std::nullopt, kThere}); };
  struct Case {
    const char* name;
    std::function<void(Game&)> setup;
    Act run;
    std::string expected;
    std::int64_t coin = 0;
  };
  const std::vector<Case> cases{
      // handling
      {"handling: no such convoy", nullptr,
       handling_order({99, std::nullopt, sim::handling::Mode::Sequential}, false),
       "no such convoy"},
      {"handling: elsewhere, now", nullptr,
       handling_order({kConvoy, kSeat, sim::handling::Mode::Sequential}, true),
       "convoy not at the market"},
      {"handling: no warehouse", nullptr,
       handling_order({std::nullopt, kSeat, sim::handling::Mode::Sequential}, false),
       "no such warehouse"},
      {"handling: no market", nullptr,
       handling_order({std::nullopt, std::nullopt, sim::handling::Mode::Sequential}, false),
       "no such warehouse"},
      // building
      {"build abroad", nullptr, order(order_of(k::Build{Building::Warehouse, abroad, {}})),
       "no such province"},
      {"build a second branch", branch_there,
       order(order_of(k::Build{Building::Branch, kThere, {}})), "a branch is already there"},
      {"lease a branch over an owned warehouse", nullptr,
       order(order_of(k::Build{Building::LeasedBranch, kThere, {}})),
       "a warehouse is already there"},
      {"lease a branch: no rooms to rent yet", nullptr,
       order(order_of(k::Build{Building::LeasedBranch, third, {}})), "rent: not available yet"},
      {"build a pawnshop here",
       nullptr,
       [](Game& g) {
         return ho::build(g.world, g.state, g.derived, g.h, Building::Pawnshop, kThere, {}, false);
       },
       "no such building pawnshop"},
      {"build a workshop of no type", nullptr,
       order(order_of(k::Build{Building::Workshop, third, std::nullopt})),
       "no such workshop type", 10'000'000},
      {"build a workshop of an unknown type", nullptr,
       order(order_of(k::Build{Building::Workshop, third,
                               static_cast<std::uint16_t>(world.workshops.size())})),
       "no such workshop type", 10'000'000},
      {"build a second warehouse", nullptr,
       order(order_of(k::Build{Building::Warehouse, kThere, {}})), "a warehouse is already there",
       10'000'000},
      // storing
      {"store: no such good", nullptr, order(order_of(k::Store{kConvoy, kThere, bad_good, 1, false})),
       "no such convoy or good"},
      {"store on arrival elsewhere", nullptr,
       order(order_of(k::Store{kConvoy, kSeat, Good{0}, 1, false}), true),
       "convoy not at the market"},
      {"store on arrival on the road", away,
       order(order_of(k::Store{kConvoy, kThere, Good{0}, 1, false}), true),
       "convoy not at the market"},
      {"store without a warehouse", [=](Game& g) { g.convoy().at = third; },
       order(order_of(k::Store{kConvoy, third, Good{0}, 1, false})), "no warehouse there"},
      {"store through the keeper at the seat",
       [](Game& g) {
         g.convoy().at = kSeat;
         g.house().warehouses[kSeat].assign(g.world.goods.size(), 0);
       },
       order(order_of(k::Store{kConvoy, kSeat, Good{0}, 1, true})),
       "the house keeps its seat itself: no keeper sells there"},
      {"store through a keeper who is not there", nullptr,
       order(order_of(k::Store{kConvoy, kThere, Good{0}, 1, true})),
       "no branch with its man there to keep it"},
      {"store what the convoy lacks", nullptr,
       order(order_of(k::Store{kConvoy, kThere, Good{0}, 1, false})), "the convoy holds none"},
      {"store a quantity not a number", [](Game& g) { g.convoy().cargo[0] = 5'000'000; },
       order(order_of(k::Store{kConvoy, kThere, Good{0}, nan, false})), "the convoy holds none"},
      {"withdraw from an empty warehouse", nullptr,
       order(order_of(k::Withdraw{kConvoy, kThere, Good{0}, 1})),
       "nothing to withdraw or no room"},
      {"withdraw a quantity not a number",
       [](Game& g) { g.house().warehouses[kThere][0] = 5'000'000; },
       order(order_of(k::Withdraw{kConvoy, kThere, Good{0}, nan})),
       "nothing to withdraw or no room"},
      // assigning
      {"attend abroad", nullptr, assign_to(as::Attend{abroad}),
       "a man attends at a market of the realm"},
      {"a man on the road",
       [&](Game& g) { son(g).travelling = sim::house::kin::Travelling{kThere, 12 * 3 + 5}; },
       assign_to(as::None{}),
       "on the road to " + world.market_names[kThere.i()] + ", arriving on day 3"},
      {"no such kin", nullptr, assign_to(as::None{}, 99), "no such kin"},
      {"leading a convoy on the road",
       [&](Game& g) {
         away(g);
         son(g).assignment = as::Convoy{kConvoy};
         g.convoy().leader = kSon;
       },
       assign_to(as::None{}), "the kin is on the road with a convoy"},
      {"an official", [&](Game& g) { son(g).assignment = as::Office{}; }, assign_to(as::None{}),
       "an official serves the state"},
      {"barred from a convoy", [&](Game& g) { son(g).barred = true; },
       assign_to(as::Convoy{kConvoy}),
       "dismissed after an audit: not yet trusted with a post again"},
      {"a woman leads no convoy", [&](Game& g) { son(g).sex = 1; },
       assign_to(as::Convoy{kConvoy}), "a convoy is led by a man of 16 or more"},
      {"a boy leads no convoy", [&](Game& g) { son(g).age = 15; },
       assign_to(as::Convoy{kConvoy}), "a convoy is led by a man of 16 or more"},
      {"no such convoy", nullptr, assign_to(as::Convoy{99}), "no such convoy"},
      {"a convoy on the road", away, assign_to(as::Convoy{kConvoy}),
       "the convoy is on the road"},
      {"a boy runs no branch",
       [&](Game& g) {
         branch_there(g);
         son(g).age = 12;
       },
       assign_to(as::Branch{kThere}), "a branch is run by kin of 16 or more"},
      {"no branch there", nullptr, assign_to(as::Branch{kThere}), "no branch there"},
      {"a daughter does not study", [&](Game& g) { son(g).sex = 1; }, assign_to(as::Study{}),
       "study is open to sons of the house"},
      {"a son-in-law does not study", [&](Game& g) { son(g).line = 0; }, assign_to(as::Study{}),
       "study is open to sons of the house"},
      {"too young to study", [&](Game& g) { son(g).age = 5; }, assign_to(as::Study{}),
       "too young to study"},
      {"already a graduate", [&](Game& g) { son(g).degree = 3; }, assign_to(as::Study{}),
       "already a graduate"},
      {"office", nullptr, assign_to(as::Office{}), "office comes only from the examinations"},
      {"a boy does not attend", [&](Game& g) { son(g).age = 10; }, assign_to(as::Attend{kThere}),
       "a man of 16 or more attends"},
      {"beside a mentor", nullptr,
       assign_to(as::Beside{sim::orders::mentor::Man{kSon}, kSeat, false}),
       "use the rear order to set him beside a man"},
      // borrowing
      {"borrow 0.4", nullptr, order(order_of(k::Borrow{0.4, std::nullopt})),
       "amount must be positive"},
      {"borrow not a number", nullptr, order(order_of(k::Borrow{nan, std::nullopt})),
       "amount must be positive"},
      {"borrow abroad", nullptr, order(order_of(k::Borrow{100, abroad})), "no such market"},
      {"borrow over a loan past its term",
       [](Game& g) {
         g.state.day = 100;
         g.house().loans.push_back(sim::house::Loan{1, 500, 500, 0, 0, 0.1, 0, 90});
       },
       order(order_of(k::Borrow{100, std::nullopt})),
       "the vault lends nothing more while the house owes it a loan unpaid past its term"},
      {"borrow with nothing to pledge", nullptr, order(order_of(k::Borrow{0.5, kThere})),
       "the vault lends only on a pledge of goods or deeds, or on guarantors: it has no goods or "
       "deeds to pledge, and no guarantor of " +
           world.market_names[kThere.i()] + " knows the house"},
  };
  for (const Case& c : cases) {
    Game g(c.coin);
    if (c.setup) c.setup(g);
    const auto before = g.bytes();
    EXPECT_EQ(said(c.run(g)), c.expected) << c.name;
    EXPECT_EQ(g.bytes(), before) << c.name;
  }
}

// The shortfall names the era's money unit, and ends in a blank when the era names none.
TEST(HouseOrders, AShortfallNamesTheMoneyUnit) {
  Game g;
  g.derived.money_cfg.unit = "wen";
  EXPECT_EQ(said(ho::needs(g.derived, 660'000)), "needs 660000 wen");
  g.derived.money_cfg.unit.clear();
  EXPECT_EQ(said(ho::needs(g.derived, 5)), "needs 5 ");
}

// Half a wen of a loan rounds to one: past the amount check, on to the pledge.
TEST(HouseOrders, BorrowRoundsHalfAWenUp) {
  Game g;
  auto r = ho::borrow(g.world, g.state, g.derived, g.h, kThere, 0.5, true, Good{0});
  EXPECT_EQ(said(r), "the vault lends only what the warehouse's pledged grain covers: 0");
  r = ho::borrow(g.world, g.state, g.derived, g.h, kThere, 0.49, true, Good{0});
  EXPECT_EQ(said(r), "amount must be positive");
}

// The lot the house's warehouse or convoy at the market is handling last.
const sim::handling::Goods* last_lot(Game& g, const sim::handling::Place& place) {
  auto it = g.state.handling.scales.find({g.h, place});
  if (it == g.state.handling.scales.end() || it->second.empty() ||
      it->second.back().goods.empty())
    return nullptr;
  return &it->second.back().goods.back();
}

TEST(HouseOrders, StoringMoreThanTheConvoyHoldsMovesAllWithItsWholeCost) {
  Game g;
  g.convoy().cargo[0] = 3'000'000'000;
  g.convoy().cost_basis[0] = 1001;
  auto r = g.run(order_of(k::Store{kConvoy, kThere, Good{0}, 5'000, false}));
  ASSERT_EQ(said(r), "done: ");
  EXPECT_EQ(g.convoy().cargo[0], 0);
  EXPECT_EQ(g.convoy().cost_basis[0], 0);
  const auto* lot = last_lot(g, sim::handling::Warehouse{kThere});
  ASSERT_NE(lot, nullptr);
  EXPECT_EQ(*lot, (sim::handling::Goods{Good{0}, 3'000'000'000, 1001}));

  // A part carries its share of the cost, rounded.
  Game part;
  part.convoy().cargo[0] = 3'000'000'000;
  part.convoy().cost_basis[0] = 1001;
  ASSERT_EQ(said(part.run(order_of(k::Store{kConvoy, kThere, Good{0}, 1'000, false}))), "done: ");
  EXPECT_EQ(part.convoy().cargo[0], 2'000'000'000);
  EXPECT_EQ(part.convoy().cost_basis[0], 1001 - 334);
}

TEST(HouseOrders, AWithdrawalIsLimitedByTheConvoysRoom) {
  Game g;
  g.convoy().units = sim::orders::Units{0, 1, 0, 0};
  const double room = sim::house::trade::convoy_room(g.world, g.state, g.h, 0);
  ASSERT_TRUE(std::isfinite(room));
  ASSERT_GT(room, 0);
  const double weight = g.world.goods[0].weight_jin;
  ASSERT_GT(weight, 0);
  const auto fits = static_cast<sim::ids::Qty>(std::llround(room / weight * 1e6));
  g.house().warehouses[kThere][0] = fits * 4;
  auto r = g.run(order_of(k::Withdraw{kConvoy, kThere, Good{0}, 1e9}));
  ASSERT_EQ(said(r), "done: ");
  EXPECT_EQ(g.house().warehouses[kThere][0], fits * 3);
  const auto* lot = last_lot(g, sim::handling::Convoy{kConvoy});
  ASSERT_NE(lot, nullptr);
  EXPECT_EQ(lot->qty, fits);
}

TEST(HouseOrders, HandlingIsSetForTheConvoyOrTheWarehouse) {
  Game g;
  auto set = [&](k::SetHandling x, sim::orders::By by = sim::orders::By::Player) {
    return said(ho::set_handling(g.world, g.state, g.derived, g.h, order_of(x, by), false));
  };
  EXPECT_EQ(set({kConvoy, kThere, sim::handling::Mode::Sequential}), "done: handling set");
  EXPECT_EQ(g.state.handling.modes.count({g.h, sim::handling::Convoy{kConvoy}}), 1u);
  EXPECT_EQ(set({std::nullopt, kThere, sim::handling::Mode::Sequential}), "done: handling set");
  EXPECT_EQ(g.state.handling.modes.count({g.h, sim::handling::Warehouse{kThere}}), 1u);
  // The automation leaves a convoy led by hand alone.
  const auto before = g.bytes();
  EXPECT_EQ(set({kConvoy, kThere, sim::handling::Mode::AtOnce}, sim::orders::By::Auto),
            "done: convoy led by hand");
  EXPECT_EQ(g.bytes(), before);
  // Elsewhere it waits for the convoy.
  EXPECT_EQ(set({kConvoy, kSeat, sim::handling::Mode::AtOnce}), "done: waits for the convoy");
  EXPECT_EQ(g.convoy().pending.size(), 1u);
}

TEST(HouseOrders, AssigningTheLeaderAgainKeepsHim) {
  Game g;
  ASSERT_EQ(said(g.run(order_of(k::Assign{kSon, as::Convoy{kConvoy}}))), "done: ");
  EXPECT_EQ(g.convoy().leader, kSon);
  EXPECT_EQ(g.house().kin[0].assignment, sim::orders::Assignment{as::Convoy{kConvoy}});
  ASSERT_EQ(said(g.run(order_of(k::Assign{kSon, as::Convoy{kConvoy}}))), "done: ");
  EXPECT_EQ(g.convoy().leader, kSon);
  // A rear order checks and changes nothing.
  const auto before = g.bytes();
  EXPECT_EQ(said(ho::assign(g.world, g.state, g.derived, g.h, kSon, as::None{}, true)), "done: ");
  EXPECT_EQ(g.bytes(), before);
  ASSERT_EQ(said(g.run(order_of(k::Assign{kSon, as::None{}}))), "done: ");
  EXPECT_EQ(g.convoy().leader, std::nullopt);
}

TEST(HouseOrders, BuildingPaysTheTownAndOpensThePlace) {
  const Mkt third{2};
  Game g(10'000'000);
  const std::int64_t before = g.state.holders.coin[g.house().holder.v];
  ASSERT_EQ(said(g.run(order_of(k::Build{Building::Warehouse, third, {}}))), "done: ");
  EXPECT_TRUE(g.house().warehouses.contains(third));
  // The third market lies in another circuit than the seat: remitting the cost there
  // costs the remittance share on top.
  const std::int64_t remitted =
      sim::js::round_wen(660'000 * sim::movement::remittance_share(g.world));
  EXPECT_GT(remitted, 0);
  EXPECT_EQ(before - g.state.holders.coin[g.house().holder.v], 660'000 + remitted);
  ASSERT_EQ(said(g.run(order_of(k::Build{Building::Workshop, third, std::uint16_t{0}}))), "done: ");
  ASSERT_EQ(g.house().workshops.size(), 1u);
  EXPECT_EQ(g.house().workshops[0].level, 1);
  EXPECT_EQ(g.house().workshops[0].market, third);
  ASSERT_EQ(said(g.run(order_of(k::Build{Building::Branch, third, {}}))), "done: ");
  ASSERT_EQ(g.house().branches.size(), 1u);
}

}  // namespace t_house_orders
