#include <gtest/gtest.h>

#include <cstdint>

#include "../money_areas/fixture.hpp"
#include "derived.hpp"
#include "ledger.hpp"
#include "money_areas.hpp"
#include "money_areas/exchange.hpp"
#include "money_areas/paper.hpp"
#include "state.hpp"

namespace t_paper_chengti {

using sim::holders::HolderKind;
using sim::ids::Holder;
namespace paper = sim::money_areas::paper;

// Area 1's pool with its notes on; the state's holders start empty.
struct Chengti : t_money_areas_fixture::MoneyGame, ::testing::Test {
  Holder treasury{w.holder_layout.treasury};
  void pool(std::int64_t copper_side, std::int64_t coin_side, double band) {
    open_pool(one, copper_side, coin_side);
    s.money.area(one)->office_holder = rows(one).office;
    s.money.band = band;
  }
  void run() {
    auto done = paper::chengti(w, s, none, one);
    ASSERT_TRUE(done) << done.error().message;
    EXPECT_TRUE(sim::ledger::check(s)) << "the books must still balance";
  }
};

TEST_F(Chengti, ScarceAreaMoneyIsSoldToThePoolTierByTier) {
  struct Case {
    std::int64_t copper, coin, treasury_purse, office;
    double band;
    std::int64_t reserve_after, coin_after, to_treasury, to_office_purse;
  };
  const Case cases[] = {
      {100, 100, 1000, 0, 0.05, 100, 100, 0, 0},  // balanced
      {100, 50, 1000, 0, 0.5, 100, 50, 0, 0},     // at the band's edge: the test is strict
      // ⌊√4900 − 49⌋ = 21 from the treasury's purse, ⌊100 − 4900 ÷ 70⌋ = 30 copper back.
      {100, 49, 1000, 500, 0.5, 70, 70, 30, 0},
      // The purse has 5: the office sells the other 16; each tier prices its own sale.
      {100, 49, 5, 500, 0.5, 70, 70, 9, 21},
      // Nothing to sell below 1 wen: no payments at all.
      {100, 49, 0, 0, 0.5, 100, 49, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.copper << "/" << c.coin << " purse " << c.treasury_purse);
    s = sim::state::State::make(w, 1);
    pool(c.copper, c.coin, c.band);
    give(rows(one).treasury_purse, c.treasury_purse);
    give(rows(one).office, c.office);
    run();
    EXPECT_EQ(copper_reserve(one), c.reserve_after);
    EXPECT_EQ(coin_reserve(one), c.coin_after);
    EXPECT_EQ(coin(treasury), c.to_treasury);
    EXPECT_EQ(coin(rows(one).office_copper_purse), c.to_office_purse);
    EXPECT_EQ(coin(s.money.exchange_holder), c.reserve_after);
  }
}

TEST_F(Chengti, PlentifulAreaMoneyIsBoughtWithTheOfficesCopper) {
  struct Case {
    std::int64_t treasury, office_purse;
    std::int64_t reserve_after, to_office, treasury_after;
  };
  // Pool 100 copper against 200 area coin: U = ⌊√20000 − 100⌋ = 41 copper wanted.
  const Case cases[] = {
      {1000, 10, 141, 58, 969},  // the treasury tops the purse up by 31
      {0, 10, 110, 18, 0},       // only the purse's own copper
      {0, 0, 100, 0, 0},         // nothing to buy with
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "treasury " << c.treasury << " purse " << c.office_purse);
    s = sim::state::State::make(w, 1);
    pool(100, 200, 0.05);
    give(treasury, c.treasury);
    give(rows(one).office_copper_purse, c.office_purse);
    run();
    EXPECT_EQ(copper_reserve(one), c.reserve_after);
    EXPECT_EQ(coin(s.money.exchange_holder), c.reserve_after);
    EXPECT_EQ(coin(rows(one).office), c.to_office);
    EXPECT_EQ(coin_reserve(one), 200 - c.to_office);
    EXPECT_EQ(coin(treasury), c.treasury_after);
  }
}

TEST_F(Chengti, NotesOffLeaveThePoolAndTheMeasureAtNothing) {
  pool(100, 10, 0.05);
  s.money.area(one)->office_holder.reset();
  give(rows(one).treasury_purse, 1000);
  give(treasury, 1000);
  EXPECT_EQ(paper::chengti_can(w, s, one, true), 0);
  EXPECT_EQ(paper::chengti_can(w, s, one, false), 0);
  run();
  EXPECT_EQ(coin_reserve(one), 10);
  EXPECT_EQ(copper_reserve(one), 100);

  s.money.area(one)->office_holder = rows(one).office;
  give(rows(one).office, 7);
  give(rows(one).office_copper_purse, 3);
  EXPECT_EQ(paper::chengti_can(w, s, one, true), 1007);
  EXPECT_EQ(paper::chengti_can(w, s, one, false), 1003);
}

TEST_F(Chengti, TheMerchantsDailyStepSupportsEveryAreaWithNotes) {
  pool(100, 49, 0.5);
  give(rows(one).treasury_purse, 1000);
  open_pool(two, 100, 49);  // no notes: left alone
  auto derived = sim::derived::Derived::make_default();
  auto done = paper::merchants_daily(w, s, derived);
  ASSERT_TRUE(done) << done.error().message;
  EXPECT_EQ(coin_reserve(one), 70);
  EXPECT_EQ(coin_reserve(two), 49);
}

// Agents standing in a town of their own money area change home what their purses abroad
// hold; one standing in a town of another area keeps it.
TEST_F(Chengti, MerchantsAtHomeChangeTheirMoneyAbroadHome) {
  open_pool(one, 1000, 1000);
  auto agent_at = [&](std::uint32_t market) {
    const Holder h = add(HolderKind::Agent, copper, 0);
    const std::uint32_t slot = s.merchants.agents.alloc().slot;
    auto& rows = s.merchants.agent_rows;
    rows.home.resize(slot + 1);
    rows.holder.resize(slot + 1);
    rows.home[slot] = sim::ids::Mkt{static_cast<std::uint16_t>(market)};
    rows.holder[slot] = h;
    const auto purse = sim::money_areas::exchange::purse_in(s, h, one);
    EXPECT_TRUE(purse && *purse != h);
    give(*purse, 50);
    return std::pair{h, *purse};
  };
  const auto [home, home_purse] = agent_at(0);   // market 0 lies in copper
  const auto [away, away_purse] = agent_at(1);   // market 1 lies in area 1
  auto derived = sim::derived::Derived::make_default();
  ASSERT_TRUE(paper::merchants_daily(w, s, derived));
  // As much as the pool's band lets through, less the changers' fee.
  EXPECT_LT(coin(home_purse), 50);
  EXPECT_GT(coin(home), 0);
  EXPECT_LE(coin(home), 50 - coin(home_purse));
  EXPECT_EQ(coin(away_purse), 50);
  EXPECT_EQ(coin(away), 0);
  EXPECT_TRUE(sim::ledger::check(s));
}

}  // namespace t_paper_chengti
