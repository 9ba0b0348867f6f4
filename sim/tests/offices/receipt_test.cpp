#include <gtest/gtest.h>

#include "../least_world.hpp"
#include "derived.hpp"
#include "ledger.hpp"
#include "offices.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_offices_receipt {

using sim::ids::Holder;
using sim::ids::Mkt;

struct Receipt : ::testing::Test {
  sim::world::World w = sim::testing::least_world();
  sim::state::State s = sim::state::State::make(w, 1);
  sim::derived::Derived d = sim::derived::Derived::rebuild(w, s);
  Holder payer{w.holder_layout.class_base};  // a class of the first market
  std::int64_t coin(Holder h) const { return s.holders.coin[h.v]; }
  std::int64_t treasury() const { return s.holders.coin[w.holder_layout.treasury]; }
};

TEST_F(Receipt, PaysAsMuchAsThePayerHoldsIntoTheTreasuryWithoutOfficeRows) {
  struct Case {
    std::int64_t held;
    double amount;
    std::int64_t paid;
  } cases[] = {{500, 120.4, 120}, {500, 120.5, 121}, {50, 120, 50}, {500, 0.9, 0}, {0, 30, 0}};
  for (const Case& c : cases) {
    s.holders.coin[payer.v] = c.held;
    const std::int64_t before = treasury();
    auto paid = sim::offices::pay_receipt(w, s, d, payer, Mkt{0}, c.amount,
                                          sim::ledger::Kind::Penalty);
    ASSERT_TRUE(paid) << paid.error().message;
    EXPECT_EQ(*paid, c.paid) << c.amount;
    EXPECT_EQ(treasury() - before, c.paid);
    EXPECT_EQ(coin(payer), c.held - c.paid);
  }
}

TEST_F(Receipt, IsBookedUnderItsKind) {
  s.holders.coin[payer.v] = 500;
  d.accounts.emplace();
  ASSERT_TRUE(sim::offices::pay_receipt(w, s, d, payer, Mkt{0}, 75, sim::ledger::Kind::Penalty));
  EXPECT_EQ(d.accounts->by_kind[static_cast<std::size_t>(sim::ledger::Kind::Penalty)], 75);
}

}  // namespace t_offices_receipt
