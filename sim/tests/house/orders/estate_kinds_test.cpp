// A workshop's level and running, and the house's loans and deposit at the vault: what each
// order refuses (changing nothing), what it pays and what it moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "../exec_fixture.hpp"
#include "house.hpp"
#include "ledger.hpp"

namespace t_estate_kinds {

using namespace sim::testing::house_exec;
namespace k = sim::orders::kind;

constexpr std::uint32_t kShop = 41;
constexpr std::uint32_t kLoan = 9;

// The house with a workshop at the market where its convoy stands.
Game& with_workshop(Game& g, std::uint8_t level) {
  sim::house::Workshop w;
  w.id = kShop;
  w.market = kThere;
  w.level = level;
  w.running = true;
  g.house().workshops.push_back(w);
  return g;
}

sim::house::Loan loan(std::int64_t balance, std::int64_t interest,
                      sim::house::LoanStatus status = sim::house::LoanStatus::Current) {
  return sim::house::Loan{kLoan, balance, balance, interest, interest, 0.01, 0, 360, status};
}

std::int64_t& vault_coin(Game& g) { return g.state.holders.coin[g.world.holder_layout.vault]; }
std::int64_t& coin(Game& g) { return g.state.holders.coin[g.house().holder.v]; }

std::int64_t workshop_cost(const Game& g) {
  return static_cast<std::int64_t>(
      sim::house::building_value(g.world, sim::orders::Building::Workshop));
}

TEST(EstateKinds, RefusalsChangeNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(Game&)> setup;
    sim::orders::Order order;
    std::string expected;
    std::int64_t coin = 10'000'000;
  };
  auto workshop_at = [](std::uint8_t level) {
    return [=](Game& g) { with_workshop(g, level); };
  };
  auto owes = [](sim::house::Loan l) { return [=](Game& g) { g.house().loans.push_back(l); }; };
  auto on_deposit = [](std::int64_t d) { return [=](Game& g) { g.house().deposit = d; }; };
  // The houses hold on deposit one wen more than the vault has.
  auto shortfall = [](Game& g) {
    vault_coin(g) = 1'000;
    g.house().deposit = 1'001;
  };
  const Game probe;
  const std::string needs = fmt::format("needs {} {}", workshop_cost(probe), probe.derived.money_cfg.unit);
  const std::vector<Case> cases{
      {"upgrade: no such workshop", workshop_at(1), order_of(k::Upgrade{kShop + 1}),
       "no such workshop"},
      {"upgrade at the top, asking no payment of a house without coin", workshop_at(3),
       order_of(k::Upgrade{kShop}), "already at level 3", 0},
      {"upgrade past the top", workshop_at(7), order_of(k::Upgrade{kShop}), "already at level 3"},
      {"upgrade without the money", workshop_at(1), order_of(k::Upgrade{kShop}), needs,
       workshop_cost(probe) - 1},
      {"setWorkshop: no such workshop", workshop_at(1), order_of(k::SetWorkshop{kShop + 1, false}),
       "no such workshop"},
      {"repay: no such loan", owes(loan(500, 0)), order_of(k::Repay{kLoan + 1, 100}),
       "no such loan"},
      {"repay a closed loan", owes(loan(0, 0, sim::house::LoanStatus::Repaid)),
       order_of(k::Repay{kLoan, 100}), "no such loan"},
      {"repay nothing", owes(loan(500, 0)), order_of(k::Repay{kLoan, 0}), "nothing to repay with"},
      {"repay less than nothing", owes(loan(500, 0)), order_of(k::Repay{kLoan, -5}),
       "nothing to repay with"},
      {"repay not a number", owes(loan(500, 0)), order_of(k::Repay{kLoan, nan}),
       "nothing to repay with"},
      {"repay without coin", owes(loan(500, 0)), order_of(k::Repay{kLoan, 100}),
       "nothing to repay with", 0},
      {"deposit half a wen", nullptr, order_of(k::Deposit{0.5}), "amount must be positive"},
      {"deposit not a number", nullptr, order_of(k::Deposit{nan}), "amount must be positive"},
      {"deposit in a custody shortfall", shortfall, order_of(k::Deposit{100}),
       "the vault is recovering a custody shortfall and cannot accept new deposits"},
      {"deposit in a custody shortfall without cash", shortfall, order_of(k::Deposit{100}),
       "the vault is recovering a custody shortfall and cannot accept new deposits", 0},
      {"deposit without cash", nullptr, order_of(k::Deposit{100}), "no cash", 0},
      {"withdraw half a wen", on_deposit(500), order_of(k::WithdrawDeposit{0.5}),
       "amount must be positive"},
      {"withdraw not a number", on_deposit(500), order_of(k::WithdrawDeposit{nan}),
       "amount must be positive"},
      {"withdraw with nothing on deposit", nullptr, order_of(k::WithdrawDeposit{100}),
       "nothing on deposit"},
      {"withdraw from an overdrawn deposit", on_deposit(-5), order_of(k::WithdrawDeposit{100}),
       "nothing on deposit"},
      {"withdraw from an empty vault",
       [](Game& g) {
         g.house().deposit = 500;
         vault_coin(g) = 0;
       },
       order_of(k::WithdrawDeposit{100}), "the vault has no coin now"},
  };
  for (const Case& c : cases) {
    Game g(c.coin);
    g.derived.accounts.emplace();
    if (c.setup) c.setup(g);
    const auto before = g.bytes();
    EXPECT_EQ(said(g.run(c.order)), c.expected) << c.name;
    EXPECT_EQ(g.bytes(), before) << c.name;
    EXPECT_EQ(g.derived.accounts->by_kind, sim::ledger::Accounts{}.by_kind) << c.name;
  }
}

TEST(EstateKinds, AnUpgradePaysTheTownALevelUpToThree) {
  Game g(10'000'000);
  with_workshop(g, 1);
  const std::int64_t cost = workshop_cost(g);
  ASSERT_GT(cost, 0);
  for (int level : {2, 3}) {
    const std::int64_t had = coin(g);
    ASSERT_EQ(said(g.run(order_of(k::Upgrade{kShop}))), "done: ");
    EXPECT_EQ(g.house().workshops[0].level, level);
    EXPECT_EQ(had - coin(g), cost);
  }
  EXPECT_EQ(said(g.run(order_of(k::Upgrade{kShop}))), "already at level 3");
}

TEST(EstateKinds, AStoppedWorkshopKeepsItsPlaceAndLevel) {
  Game g;
  with_workshop(g, 2);
  ASSERT_EQ(said(g.run(order_of(k::SetWorkshop{kShop, false}))), "done: ");
  ASSERT_EQ(g.house().workshops.size(), 1u);
  EXPECT_FALSE(g.house().workshops[0].running);
  EXPECT_EQ(g.house().workshops[0].level, 2);
  ASSERT_EQ(said(g.run(order_of(k::SetWorkshop{kShop, true}))), "done: ");
  EXPECT_TRUE(g.house().workshops[0].running);
}

// Interest owed is paid before the balance, no more than the house's coin is paid, and a
// loan paid off is closed.
TEST(EstateKinds, ARepaymentPaysInterestFirstAndClosesThePaidLoan) {
  Game g(600);
  g.house().loans.push_back(loan(500, 50));
  const std::int64_t vault = vault_coin(g);
  ASSERT_EQ(said(g.run(order_of(k::Repay{kLoan, 30}))), "done: ");
  EXPECT_EQ(g.house().loans[0].interest_owed, 20);
  EXPECT_EQ(g.house().loans[0].balance, 500);
  EXPECT_EQ(coin(g), 570);

  ASSERT_EQ(said(g.run(order_of(k::Repay{kLoan, 100}))), "done: ");
  EXPECT_EQ(g.house().loans[0].interest_owed, 0);
  EXPECT_EQ(g.house().loans[0].balance, 420);
  EXPECT_EQ(g.house().loans[0].status, sim::house::LoanStatus::Current);

  // More than the house holds pays what it holds.
  coin(g) = 400;
  ASSERT_EQ(said(g.run(order_of(k::Repay{kLoan, 1e9}))), "done: ");
  EXPECT_EQ(g.house().loans[0].balance, 20);
  EXPECT_EQ(coin(g), 0);

  coin(g) = 100;
  ASSERT_EQ(said(g.run(order_of(k::Repay{kLoan, 1e9}))), "done: ");
  EXPECT_EQ(g.house().loans[0].balance, 0);
  EXPECT_EQ(g.house().loans[0].status, sim::house::LoanStatus::Repaid);
  EXPECT_EQ(coin(g), 80);
  EXPECT_EQ(vault_coin(g) - vault, 30 + 100 + 400 + 20);
  EXPECT_EQ(said(g.run(order_of(k::Repay{kLoan, 1}))), "no such loan");
}

TEST(EstateKinds, ADepositTakesWholeWenUpToTheHousesCash) {
  struct Case {
    double amount;
    std::int64_t cash;
    std::int64_t deposited;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case& c : std::vector<Case>{{1'000'000, 300, 300},
                                         {1.5, 300, 2},
                                         {299.5, 300, 300},
                                         {300.7, 300, 300},
                                         {inf, 300, 300},
                                         {42, 300, 42}}) {
    Game g(c.cash);
    vault_coin(g) = 1'000;
    g.house().deposit = 7;
    const std::int64_t vault = vault_coin(g);
    EXPECT_EQ(said(g.run(order_of(k::Deposit{c.amount}))),
              fmt::format("done: deposited {}", c.deposited))
        << c.amount;
    EXPECT_EQ(g.house().deposit, 7 + c.deposited) << c.amount;
    EXPECT_EQ(coin(g), c.cash - c.deposited) << c.amount;
    EXPECT_EQ(vault_coin(g) - vault, c.deposited) << c.amount;
  }
  // Deposits that the vault's coin just covers are no shortfall.
  Game g(300);
  vault_coin(g) = 1'000;
  g.house().deposit = 1'000;
  EXPECT_EQ(said(g.run(order_of(k::Deposit{50}))), "done: deposited 50");
}

TEST(EstateKinds, AWithdrawalIsHeldToTheBalanceAndTheVaultsCoin) {
  struct Case {
    double amount;
    std::int64_t balance;
    std::int64_t vault;
    std::int64_t withdrawn;
  };
  for (const Case& c : std::vector<Case>{{1e9, 500, 10'000, 500},
                                         {1e9, 500, 200, 200},
                                         {100.5, 500, 10'000, 101},
                                         {100.4, 500, 10'000, 100}}) {
    Game g;
    g.house().deposit = c.balance;
    vault_coin(g) = c.vault;
    EXPECT_EQ(said(g.run(order_of(k::WithdrawDeposit{c.amount}))),
              fmt::format("done: withdrew {}", c.withdrawn))
        << c.amount;
    EXPECT_EQ(g.house().deposit, c.balance - c.withdrawn) << c.amount;
    EXPECT_EQ(coin(g), c.withdrawn) << c.amount;
    EXPECT_EQ(vault_coin(g), c.vault - c.withdrawn) << c.amount;
  }
}

}  // namespace t_estate_kinds
