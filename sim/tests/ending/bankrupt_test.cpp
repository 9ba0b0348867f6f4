// Bankruptcy and the monthly watch: creditors paid by priority then by share, the watch
// that warns first and acts at the limit, and what a bankrupt house keeps and loses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ending.hpp"
#include "market_rec.hpp"
#include "movement_rec.hpp"
#include "ending_fixture.hpp"

namespace t_ending_bankrupt {

using namespace sim::testing::ending_fixture;
using sim::ending::BankruptClaim;
using sim::ids::HouseIx;
using sim::ids::Mkt;
constexpr HouseIx kPlayer{0};

TEST(EndingBankrupt, PriorityClaimsArePaidInFullThenTheOthersByShare) {
  std::int64_t cash = 1000;
  std::vector<std::pair<std::size_t, double>> paid;
  const std::vector<BankruptClaim> claims{
      {sim::ending::kLoanClaim, 0, {}, 300, 0},
      {sim::ending::kBureauClaim, 0, {}, 600, 1},
      {sim::ending::kLoanClaim, 1, {}, 100, 0},
      {sim::ending::kBureauClaim, 1, {}, 300, 1},
  };
  auto pay = [&](const BankruptClaim& c, double x) -> sim::Status {
    paid.emplace_back(static_cast<std::size_t>(&c - claims.data()), x);
    cash -= static_cast<std::int64_t>(x);
    return {};
  };
  ASSERT_TRUE(sim::ending::settle_claims(claims, [&] { return cash; }, pay));
  EXPECT_EQ(paid, (std::vector<std::pair<std::size_t, double>>{{1, 600}, {3, 300}, {0, 75}, {2, 25}}));

  // No cash pays nothing; a failing payment ends the settling with its error.
  cash = 0;
  paid.clear();
  ASSERT_TRUE(sim::ending::settle_claims(claims, [&] { return cash; }, pay));
  EXPECT_TRUE(paid.empty());
  cash = 10;
  auto refuse = [](const BankruptClaim&, double) -> sim::Status { return sim::err("no vault"); };
  const auto failed = sim::ending::settle_claims(claims, [&] { return cash; }, refuse);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "no vault");
}

// The player's house with a defaulted loan far beyond what it has.
Fixture insolvent(sim::world::World w = sim::testing::sample_world()) {
  Fixture f(std::move(w));
  auto& h = f.house();
  h.warehouses.clear();
  for (auto& c : h.convoys) std::fill(c.cargo.begin(), c.cargo.end(), 0);
  h.loans.push_back({1, 10'000'000, 10'000'000, 0, 0, 0.1, 0, 0, sim::house::LoanStatus::Defaulted});
  f.coin() = 1000;
  return f;
}

sim::Status close_on(Fixture& f, std::int32_t day) {
  f.state.day = day;
  return sim::ending::close_monthly(f.world, f.state, f.derived);
}

TEST(EndingBankrupt, ThePlayersHouseIsWarnedThenBankruptAtTheThirdInsolventMonth) {
  Fixture f = insolvent();
  ASSERT_TRUE(close_on(f, 30));
  EXPECT_EQ(f.messages().back(),
            "the house's debts exceed what it has, with a debt in default: in 2 months more it is "
            "bankrupt");
  EXPECT_EQ(f.state.ending.default_since.at(0), 30);
  ASSERT_TRUE(close_on(f, 60));
  EXPECT_FALSE(f.house().ended);
  ASSERT_TRUE(close_on(f, 90));
  ASSERT_TRUE(f.house().ended);
  EXPECT_EQ(f.house().ended->reason, "bankrupt");
  EXPECT_EQ(f.messages().back(), "the house is bankrupt: its creditors took what it had");
  const auto& early = f.state.ending.early.at(0);
  ASSERT_TRUE(early);
  EXPECT_EQ(early->ended, 90);
  EXPECT_EQ(early->reason, "bankrupt");
  EXPECT_EQ(f.coin(), 0);  // the cash went to the vault loan
  EXPECT_EQ(f.house().loans[0].balance, 10'000'000 - 1000);
  EXPECT_TRUE(f.state.ending.records.at(0));

  // Later closes pass the ended house over; ending it again changes nothing.
  const auto before = f.state;
  ASSERT_TRUE(close_on(f, 120));
  ASSERT_TRUE(sim::ending::go_bankrupt(f.world, f.state, f.derived, kPlayer));
  f.state.day = 90;
  EXPECT_EQ(f.state, before);
}

TEST(EndingBankrupt, ASolventMonthStartsTheWatchOver) {
  Fixture f = insolvent();
  ASSERT_TRUE(close_on(f, 30));
  f.house().loans[0].status = sim::house::LoanStatus::Current;
  ASSERT_TRUE(close_on(f, 60));
  EXPECT_FALSE(f.state.ending.default_since.at(0));
  f.house().loans[0].status = sim::house::LoanStatus::Defaulted;
  ASSERT_TRUE(close_on(f, 90));
  ASSERT_TRUE(close_on(f, 120));
  EXPECT_FALSE(f.house().ended);
  ASSERT_TRUE(close_on(f, 150));
  EXPECT_TRUE(f.house().ended);
}

TEST(EndingBankrupt, ARivalIsTakenToCourtAndWatchedAnew) {
  Fixture f = insolvent();
  f.house().loans.clear();
  const std::size_t rival = f.add_house("rival");
  f.house(rival).loans.push_back(
      {2, 10'000'000, 10'000'000, 0, 0, 0.1, 0, 0, sim::house::LoanStatus::Defaulted});
  f.rebuild();
  ASSERT_TRUE(close_on(f, 30));
  EXPECT_EQ(f.messages(rival).back(),
            "the house's debts exceed what it has, with a debt in default: in 2 months more the "
            "court acts for its creditors");
  EXPECT_TRUE(f.messages(0).empty() || f.messages(0).back().find("debts exceed") == std::string::npos);
  ASSERT_TRUE(close_on(f, 60));
  ASSERT_TRUE(close_on(f, 90));
  EXPECT_FALSE(f.house(rival).ended);
  EXPECT_FALSE(f.state.ending.default_since.at(rival));
}

TEST(EndingBankrupt, WithOneMonthTheCourtActsAtTheNextInsolventClose) {
  sim::world::World w = sim::testing::sample_world();
  w.settings.ending.bankrupt_months = 1;
  Fixture f = insolvent(std::move(w));
  ASSERT_TRUE(close_on(f, 30));
  EXPECT_EQ(f.messages().back(),
            "the house's debts exceed what it has, with a debt in default: in 0 months more it is "
            "bankrupt");
  EXPECT_FALSE(f.house().ended);
  ASSERT_TRUE(close_on(f, 31));
  EXPECT_TRUE(f.house().ended);
}

TEST(EndingBankrupt, GoodsAtHomeAreSoldOffButNotOnTheRoadOrAbroad) {
  Fixture f = insolvent();
  auto& state = f.state;
  const auto& world = f.world;
  state.markets = sim::market::Markets::make(world.all_markets, world.goods.size());
  const sim::ids::Good rice = world.good_index.at("rice");
  auto& h = f.house();
  const Mkt seat = h.seat;
  const std::size_t cell = state.markets.cell(seat, rice);
  state.markets.stock[cell] = 400 * sim::ids::kUnit;
  state.markets.usual[cell] = 40;
  state.markets.demand[cell] = 40;
  state.holders.coin.at(seat.i()) = 1'000'000;  // the market's buyers can pay
  const Mkt abroad{static_cast<std::uint16_t>(world.province_count)};
  for (const Mkt m : {seat, abroad}) {
    h.warehouses[m].assign(world.goods.size(), 0);
    h.warehouses[m][rice.i()] = 10 * sim::ids::kUnit;
  }
  ASSERT_FALSE(h.convoys.empty());
  sim::house::Convoy& c = h.convoys[0];
  c.cargo[rice.i()] = 3 * sim::ids::kUnit;
  c.travel = sim::movement::Trip{};
  c.travel->from = seat;
  c.travel->to = seat;
  f.rebuild();

  ASSERT_TRUE(sim::ending::go_bankrupt(f.world, f.state, f.derived, kPlayer));
  const auto& after = f.house();
  EXPECT_LT(after.warehouses.at(seat)[rice.i()], 10 * sim::ids::kUnit);
  EXPECT_EQ(after.warehouses.at(abroad)[rice.i()], 10 * sim::ids::kUnit);
  EXPECT_EQ(after.convoys[0].cargo[rice.i()], 3 * sim::ids::kUnit);
  EXPECT_EQ(f.coin(), 0);
  EXPECT_TRUE(after.ended);
}

}  // namespace t_ending_bankrupt
