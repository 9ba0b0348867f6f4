// Bills of payment at markets: the price, the branch man's take and the remittance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "../least_world.hpp"
#include "agency/records.hpp"
#include "house/payments.hpp"
#include "house_rec.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "movement/remittance.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_house_payments {

using sim::house::payments::Bill;
using sim::ids::Area;
using sim::ids::HouseIx;
using sim::ids::Mkt;
using K = sim::ledger::Kind;

constexpr HouseIx kH{0};

// The two-circuit world; a house seated at market 0.
struct Fixture {
  // The state keeps the least world's holder rows, which the figures below are reckoned on.
  sim::world::World world = sim::testing::two_circuit_world();
  sim::state::State state = sim::state::State::make(sim::testing::least_world(), 1);
  Fixture() {
    state.houses.list.resize(1);
    state.houses.list[0].seat = Mkt{0};
  }
  sim::house::House& house() { return state.houses[kH]; }
};

TEST(HouseBills, PriceTakeAndRemittanceLines) {
  const std::int64_t remit = sim::js::round_wen(3.0 * sim::movement::remittance_share(
                                                          sim::testing::least_world()));
  struct Case {
    const char* what;
    K kind;
    std::uint16_t market;
    double amount;
    std::uint16_t seat;
    Bill want;
  };
  const Case cases[] = {
      {"rounds to nothing", K::Purchase, 0, 0.4, 0, {}},
      {"nothing to pay", K::Purchase, 0, -2.5, 0, {}},
      {"not a number", K::Purchase, 0, std::nan(""), 0, {}},
      {"in the seat's circuit", K::Purchase, 0, 2.5, 0, {{Area{0}, 3}}},
      {"a county in the seat's circuit", K::Purchase, 3, 2.5, 0, {{Area{0}, 3}}},
      {"a county of another circuit", K::Purchase, 4, 2.5, 0, {{Area{1}, 3}, {Area{1}, remit}}},
      {"a province of another circuit", K::Wages, 1, 2.5, 0, {{Area{1}, 3}, {Area{1}, remit}}},
      {"freight is not remitted", K::Freight, 4, 2.5, 0, {{Area{1}, 3}}},
      {"outside the realm", K::Purchase, 2, 2.5, 0, {{Area{0}, 3}}},
      {"outside even from outside", K::Purchase, 2, 2.5, 2, {{Area{0}, 3}}},
      {"a seat outside has no circuit", K::Purchase, 0, 2.5, 2, {{Area{0}, 3}, {Area{0}, remit}}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.house().seat = Mkt{c.seat};
    Bill bill;
    sim::house::payments::market_bill(f.world, f.state, kH, Mkt{c.market}, c.kind, bill,
                                      c.amount);
    EXPECT_EQ(bill, c.want) << c.what;
  }
}

TEST(HouseBills, TheBillIsAppendedToWhatTheCallerHolds) {
  Fixture f;
  Bill bill = {{Area{1}, 7}};
  sim::house::payments::market_bill(f.world, f.state, kH, Mkt{0}, K::Upkeep, bill, 10.5);
  EXPECT_EQ(bill, (Bill{{Area{1}, 7}, {Area{0}, 11}}));
}

// The man who runs the branch takes his share only for a house with an agency record.
TEST(HouseBills, NoTakeLineWithoutAnAgencyRecord) {
  Fixture f;
  f.house().branches = {sim::house::Branch{7, Mkt{0}}};
  ASSERT_FALSE(sim::agency::has_record(f.state, kH));
  for (K kind : {K::Wages, K::Upkeep, K::Inputs, K::Purchase}) {
    Bill bill;
    sim::house::payments::market_bill(f.world, f.state, kH, Mkt{0}, kind, bill, 100);
    EXPECT_EQ(bill, (Bill{{Area{0}, 100}})) << sim::ledger::name(kind);
  }
}

TEST(HouseBills, CanMarketWhenThePursesMeetTheBill) {
  Fixture f;
  const sim::ids::Holder row =
      f.state.holders.push(sim::holders::HolderKind::House, Area{0}, std::nullopt, 0);
  f.house().holder = row;
  f.state.holders.coin[row.v] = 3;
  const sim::state::State before = f.state;
  EXPECT_TRUE(sim::house::payments::can_market(f.world, f.state, kH, Mkt{0}, K::Purchase, 2.5));
  EXPECT_FALSE(sim::house::payments::can_market(f.world, f.state, kH, Mkt{0}, K::Purchase, 3.5));
  EXPECT_TRUE(sim::house::payments::can_market(f.world, f.state, kH, Mkt{0}, K::Purchase, 0.4));
  EXPECT_TRUE(f.state == before);
}

}  // namespace t_house_payments
