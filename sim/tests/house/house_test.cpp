// The house record's operations: convoys, systems, deeds, the month start, valuation,
// warehouses and the payment hook.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../least_world.hpp"
#include "derived.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "orders/kind_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_house_ops {

using sim::ids::Good;
using sim::ids::HouseIx;
using sim::ids::Mkt;
using sim::ids::Qty;
using sim::house::Convoy;
using sim::house::House;
using sim::orders::By;
using sim::orders::System;

constexpr HouseIx kH{0};

// Two houses over the least world, its goods priced 2, 5, 40 and 12.5 a unit.
struct Houses {
  sim::world::World world = priced_world();
  sim::state::State state = sim::state::State::make(world, 1);

  static sim::world::World priced_world() {
    sim::world::World w = sim::testing::least_world();
    const double prices[] = {2.0, 5.0, 40.0, 12.5};
    for (std::size_t g = 0; g < 4; ++g) w.goods[g].base_price = prices[g];
    return w;
  }
  Houses() {
    state.houses.list.resize(2);
    state.houses.list[0].id = "player";
    state.houses.list[1].id = "wang";
  }
  House& house() { return state.houses[kH]; }
};

sim::orders::Order pending(std::optional<By> by, std::optional<System> system) {
  sim::orders::Order o;
  o.by = by;
  o.system = system;
  return o;
}

TEST(HouseConvoys, NewConvoysTakeTheStateWideCounterAndTheTradeSwitch) {
  Houses f;
  f.state.next_id = 40;
  f.house().systems[0] = true;
  sim::orders::Units units;
  units.cart = 2;
  EXPECT_EQ(sim::house::new_convoy(f.world, f.state, kH, Mkt{1}, units), 40u);
  f.house().systems[0] = false;
  EXPECT_EQ(sim::house::new_convoy(f.world, f.state, HouseIx{1}, Mkt{0}, {}), 41u);
  EXPECT_EQ(sim::house::new_convoy(f.world, f.state, kH, Mkt{0}, {}), 42u);
  EXPECT_EQ(f.state.next_id, 43u);

  ASSERT_EQ(f.house().convoys.size(), 2u);
  const Convoy& c = f.house().convoys[0];
  EXPECT_EQ(c.id, 40u);
  EXPECT_EQ(c.at, Mkt{1});
  EXPECT_EQ(c.units, units);
  EXPECT_TRUE(c.auto_);
  EXPECT_EQ(c.cargo, std::vector<Qty>(4, 0));
  EXPECT_EQ(c.cost_basis, std::vector<std::int64_t>(4, 0));
  EXPECT_FALSE(c.travel || c.leader || c.standing || c.arrived);
  EXPECT_FALSE(f.house().convoys[1].auto_);
  EXPECT_EQ(f.state.houses.list[1].convoys.at(0).id, 41u);
}

TEST(HouseConvoys, TransportMask) {
  struct Case {
    sim::orders::Units units;
    std::uint8_t mask;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, 15}, {{1, 0, 0, 0}, 1}, {{0, 3, 0, 0}, 2},   {{0, 0, 0.5, 0}, 4},
      {{0, 0, 0, 2}, 8},  {{1, 1, 0, 1}, 11}, {{-1, 0, 0, 0}, 15},
  };
  for (const Case& c : cases) {
    Convoy convoy;
    convoy.units = c.units;
    EXPECT_EQ(sim::house::convoy_mask(convoy), c.mask) << c.units.boat << c.units.cart;
  }
}

// Pending orders of the player, the automation for trade and for the state, and a plan.
struct Switching : Houses {
  Switching() {
    Convoy a;
    a.auto_ = true;
    a.pending = {pending(By::Player, System::Trade), pending(By::Auto, System::Trade),
                 pending(By::Auto, System::State), pending(By::Plan, System::State),
                 pending(std::nullopt, std::nullopt)};
    house().convoys = {a, a};
    house().workshops.resize(2);
    house().systems = {true, true, true, true, true, true};
  }
  std::vector<std::optional<By>> left(std::size_t convoy) {
    std::vector<std::optional<By>> out;
    for (const auto& o : house().convoys[convoy].pending) out.push_back(o.by);
    return out;
  }
};

TEST(HouseSystems, TradeOffDropsOnlyTheAutomationsPendingOrders) {
  Switching f;
  sim::house::set_system(f.house(), System::Trade, false);
  EXPECT_FALSE(f.house().systems[0]);
  for (std::size_t c = 0; c < 2; ++c) {
    EXPECT_FALSE(f.house().convoys[c].auto_);
    EXPECT_EQ(f.left(c), (std::vector<std::optional<By>>{By::Player, By::Plan, std::nullopt}));
  }
  sim::house::set_system(f.house(), System::Trade, true);
  EXPECT_TRUE(f.house().convoys[0].auto_ && f.house().convoys[1].auto_);
  EXPECT_EQ(f.left(0).size(), 3u);
}

TEST(HouseSystems, StateOffDropsTheAutomationsStateOrders) {
  Switching f;
  sim::house::set_system(f.house(), System::State, false);
  EXPECT_EQ(f.left(1), (std::vector<std::optional<By>>{By::Player, By::Auto, By::Plan,
                                                         std::nullopt}));
  EXPECT_EQ(f.house().convoys[1].pending[1].system, System::Trade);
  EXPECT_TRUE(f.house().convoys[1].auto_);
  // Handing the state back to the automation drops nothing.
  sim::house::set_system(f.house(), System::State, true);
  EXPECT_EQ(f.left(1).size(), 4u);
}

TEST(HouseSystems, WorkshopsFollowTheirSwitchAndTheRestOnlyFlip) {
  Switching f;
  sim::house::set_system(f.house(), System::Workshops, false);
  EXPECT_FALSE(f.house().workshops[0].auto_ || f.house().workshops[1].auto_);
  for (System s : {System::Finance, System::Kin, System::Household})
    sim::house::set_system(f.house(), s, false);
  EXPECT_EQ(f.house().systems, (std::array<bool, 6>{true, false, false, false, false, true}));
  EXPECT_EQ(f.left(0).size(), 5u);
  EXPECT_TRUE(f.house().convoys[0].auto_);
}

// Without lease or premises entries a house owns what it built.
TEST(HouseDeeds, OwnBuildingsStandOnTheirOwnDeeds) {
  Houses f;
  f.house().branches.push_back({std::nullopt, Mkt{1}});
  sim::house::open_warehouse(f.world, f.state, kH, Mkt{2});
  for (Mkt m : {Mkt{0}, Mkt{1}, Mkt{2}}) {
    EXPECT_EQ(sim::house::branch_deed(f.state, kH, m), m == Mkt{1}) << m.v;
    EXPECT_EQ(sim::house::has_warehouse(f.state, kH, m), m == Mkt{2}) << m.v;
    EXPECT_EQ(sim::house::warehouse_deed(f.state, kH, m), m == Mkt{2}) << m.v;
  }
}

TEST(HouseWarehouses, OpenMakesAnEmptyStockOnceAndTakingStopsAtTheStock) {
  Houses f;
  std::vector<Qty>& stock = sim::house::open_warehouse(f.world, f.state, kH, Mkt{1});
  EXPECT_EQ(stock, std::vector<Qty>(4, 0));
  stock[2] = 5'000'000;
  EXPECT_EQ(sim::house::open_warehouse(f.world, f.state, kH, Mkt{1})[2], 5'000'000);

  struct Case {
    Mkt market;
    Good good;
    Qty asked;
    Qty taken;
    Qty left;
  };
  const Case cases[] = {
      {Mkt{1}, Good{2}, 2'000'000, 2'000'000, 3'000'000},
      {Mkt{1}, Good{2}, 9'000'000, 3'000'000, 0},  // above the stock: all of it
      {Mkt{1}, Good{2}, 1'000'000, 0, 0},
      {Mkt{0}, Good{2}, 1'000'000, 0, 0},  // no warehouse there
  };
  stock = {0, 0, 5'000'000, 0};
  for (const Case& c : cases) {
    const sim::house::TakenStock t =
        sim::house::take_stored_with_cost(f.state, kH, c.market, c.good, c.asked);
    EXPECT_EQ(t.qty, c.taken) << c.asked;
    EXPECT_EQ(t.cost, 0) << c.asked;
    EXPECT_EQ(f.house().warehouses.at(Mkt{1})[2], c.left) << c.asked;
  }
  f.house().warehouses.at(Mkt{1})[2] = 4'000'000;
  EXPECT_EQ(sim::house::take_stored_with_cost(f.state, kH, Mkt{1}, Good{2}, -1'000'000).qty, 0);
  EXPECT_EQ(f.house().warehouses.at(Mkt{1})[2], 4'000'000);
  EXPECT_FALSE(f.house().warehouses.contains(Mkt{0}));
}

TEST(HouseWorkshops, RunningOnesAtTheMarketInListOrder) {
  Houses f;
  using W = sim::house::Workshop;
  f.house().workshops = {W{1, Mkt{1}, 7, 2, true, false}, W{2, Mkt{0}, 3, 1, true, false},
                         W{3, Mkt{1}, 4, 5, false, false}, W{4, Mkt{1}, 9, 1, true, true}};
  EXPECT_EQ(sim::house::running_workshops(f.state, kH, Mkt{1}),
            (std::vector<std::pair<std::uint16_t, double>>{{7, 2.0}, {9, 1.0}}));
  EXPECT_TRUE(sim::house::running_workshops(f.state, kH, Mkt{2}).empty());
}

TEST(HouseMonth, TheQuarterEmptiesTradeVolumeAndFlaggedPlacesForgetTheMonth) {
  using sim::merchants::round::Stop;
  struct Case {
    std::int32_t day;
    bool emptied;
    std::uint16_t month_bit;  // the month the flagged places forget
  };
  const Case cases[] = {{90, true, 1u << 2}, {120, false, 1u << 3}, {0, true, 1u << 11},
                        {361, false, 1u << 0}};
  for (const Case& c : cases) {
    Houses f;
    f.state.day = c.day;
    for (House& h : f.state.houses.list) {
      h.trade_volume = {{Mkt{1}, 500}};
      h.round.round.stops = {Stop{1, static_cast<std::uint16_t>(c.month_bit | 0x20), 1},
                             Stop{2, c.month_bit, 1}, Stop{3, c.month_bit, 0}, Stop{4, 0x40, 1}};
    }
    sim::derived::Derived derived;
    ASSERT_TRUE(sim::house::month_start(f.world, f.state, derived)) << c.day;
    for (const House& h : f.state.houses.list) {
      EXPECT_EQ(h.trade_volume.empty(), c.emptied) << c.day;
      EXPECT_EQ(h.round.round.stops,
                (std::vector<Stop>{Stop{1, 0x20, 0}, Stop{3, c.month_bit, 0}, Stop{4, 0x40, 0}}))
          << c.day;
    }
  }
}

// Settings by default: a jian costs 33000; a warehouse has 20, a branch 12, a workshop 32;
// a boat is priced 60000 and a cart 15000.
TEST(HouseValue, AssetsAddGoodsTransportAndOwnBuildings) {
  Houses f;
  Convoy laden;
  laden.cargo = {1'500'000, 0, 2'000'000, 0};  // 3 + 80
  laden.units = {1, 2, 3, 4};                  // ships and pack animals do not count
  Convoy bare;
  bare.cargo = {0, 0, 0, 0};
  f.house().convoys = {laden, bare};
  f.house().warehouses[Mkt{0}] = {0, 1'000'000, 0, 2'000'000};  // 5 + 25
  f.house().branches = {{std::nullopt, Mkt{1}}, {std::nullopt, Mkt{2}}};
  f.house().workshops.push_back({1, Mkt{1}, 0, 2, true, false});
  f.house().workshops.push_back({2, Mkt{2}, 0, 1, false, false});
  const double want = 83 + 60000 + 2 * 15000 + 30 + 660000 + 2 * 396000 + 3 * 1056000;
  EXPECT_EQ(sim::house::assets_at_base(f.world, f.state, kH), want);

  Houses empty;
  empty.house().convoys = {bare};
  EXPECT_EQ(sim::house::assets_at_base(empty.world, empty.state, kH), 0.0);
}

TEST(HouseValue, WealthAddsCashDepositAndAssetsLessLoansNotRepaid) {
  Houses f;
  f.house().holder = sim::ids::Holder{0};
  f.state.holders.coin[0] = 1000;
  f.house().deposit = 250;
  using sim::house::Loan;
  using sim::house::LoanStatus;
  f.house().loans = {Loan{1, 900, 400, 30, 5, 0.1, 0, 90, LoanStatus::Current},
                     Loan{2, 900, 100, 7, 0, 0.1, 0, 90, LoanStatus::Defaulted},
                     Loan{3, 900, 800, 50, 0, 0.1, 0, 90, LoanStatus::Repaid}};
  const sim::house::Wealth w =
      sim::house::wealth_with_assets(f.world, f.state, kH, {10.5, 20, 0.25});
  EXPECT_EQ(w.shop_debt, 0);
  EXPECT_EQ(w.wealth, 1000 + 250 + 30.75 - 430 - 107);
}

// A house's book hook: a loan coming in is told to the house, nothing else is.
TEST(HousePayments, AnIncomingLoanLeavesAMessage) {
  Houses f;
  f.state.day = 12;
  const sim::ids::Holder row =
      f.state.holders.push(sim::holders::HolderKind::House, sim::ids::Area{0}, std::nullopt, 0);
  const sim::ids::Holder other =
      f.state.holders.push(sim::holders::HolderKind::Aboard, sim::ids::Area{0}, std::nullopt, 9);
  std::optional<sim::ledger::Accounts> accounts;
  using K = sim::ledger::Kind;
  sim::ledger::paid(f.state, accounts, other, row, 0, K::Loan);
  sim::ledger::paid(f.state, accounts, row, other, 400, K::Loan);
  sim::ledger::paid(f.state, accounts, other, row, 400, K::Sale);
  sim::ledger::paid(f.state, accounts, other, row, 400, K::Capital);
  EXPECT_TRUE(f.house().messages.empty());
  sim::ledger::paid(f.state, accounts, other, row, 400, K::Loan);
  ASSERT_EQ(f.house().messages.size(), 1u);
  EXPECT_EQ(f.house().messages[0], (sim::house::Message{12, "the house received a loan"}));
  // A house row without its record books nothing.
  const sim::ids::Holder stray =
      f.state.holders.push(sim::holders::HolderKind::House, sim::ids::Area{0}, std::nullopt, 7);
  sim::ledger::paid(f.state, accounts, other, stray, 400, K::Loan);
  EXPECT_EQ(f.house().messages.size(), 1u);
}

// A full log drops its oldest message, except the latest of each finance text.
TEST(HouseMessages, AFullLogKeepsTheCurrentFinanceRecords) {
  const std::string loan = "the house received a loan";
  const std::string short_of = "the finance reckoning found too little money for a trip";
  struct Case {
    const char* what;
    std::vector<std::string> front;  // the oldest messages; the rest of the 200 are "m"
    std::vector<std::string> front_after;
  };
  const Case cases[] = {
      {"ordinary oldest", {"a", "b"}, {"b", "m"}},
      {"current loan record oldest", {loan, "b"}, {loan, "m"}},
      {"both records current", {short_of, loan, "c"}, {short_of, loan, "m"}},
      {"an old loan record goes", {loan, "b", loan}, {"b", loan, "m"}},
  };
  for (const Case& c : cases) {
    Houses f;
    std::vector<sim::house::Message>& log = f.house().messages;
    for (const std::string& t : c.front) log.push_back({0, t});
    while (log.size() < 200) log.push_back({0, "m"});
    sim::house::message(f.state, kH, "new");
    ASSERT_EQ(log.size(), 200u) << c.what;
    for (std::size_t i = 0; i < c.front_after.size(); ++i)
      EXPECT_EQ(log[i].text, c.front_after[i]) << c.what << " " << i;
    EXPECT_EQ(log.back().text, "new") << c.what;
  }
}

}  // namespace t_house_ops
