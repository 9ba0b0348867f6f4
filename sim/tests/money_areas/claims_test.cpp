#include <gtest/gtest.h>

#include <vector>

#include "fixture.hpp"
#include "ledger.hpp"
#include "money_areas/claims.hpp"
#include "save/codec.hpp"
#include "state.hpp"

namespace t_money_areas_claims {

using sim::ids::Holder;
using sim::money_areas::claims::Lot;
using sim::money_areas::claims::LotKey;

TEST(PaperClaims, AddMakesAndGrowsLots) {
  sim::state::State s;
  auto& c = s.paper_claims;
  EXPECT_EQ(sim::money_areas::claims::paper_coin(s, Holder{3}), 0);
  c.add(Holder{3}, 1, 7, 100, 50);
  c.add(Holder{3}, 1, 7, 10, 5);
  c.add(Holder{3}, 0, 9, 30, 30);
  c.add(Holder{4}, 1, 7, 1, 1);
  EXPECT_EQ((c.by_holder.at(Holder{3}).at(LotKey{1, 7})), (Lot{110, 55}));
  EXPECT_EQ(sim::money_areas::claims::paper_coin(s, Holder{3}), 85);
  EXPECT_EQ(sim::money_areas::claims::paper_coin(s, Holder{4}), 1);
  // Lots are kept in key order: the first key byte decides before the number.
  EXPECT_EQ(c.by_holder.at(Holder{3}).begin()->first, (LotKey{0, 9}));

  auto back = sim::save::decode<sim::money_areas::claims::PaperClaims>(sim::save::encode(c));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, c);
}

// Notes paid away go from the holder's oldest term first, terms numbered below 0 included:
// a payment of 5 takes 5 of coin and ⌊5 × 10 ÷ 8⌋ = 6 of face from the first lot only.
TEST(PaperClaims, PaymentsWithNotesTakeTheOldestTermFirst) {
  using sim::money_areas::claims::Held;
  const std::pair<std::int32_t, std::int32_t> terms[] = {{1, 2}, {-1, 0}, {-3, 5}};
  for (const auto& [older, later] : terms) {
    SCOPED_TRACE(testing::Message() << "terms " << older << ", " << later);
    t_money_areas_fixture::MoneyGame g;
    const Holder payer = g.add(sim::holders::HolderKind::Purse, g.one, 12),
                 payee = g.add(sim::holders::HolderKind::Purse, g.one, 0);
    auto& c = g.s.paper_claims;
    c.add(payer, 1, later, 4, 4);
    c.add(payer, 1, older, 10, 8);
    auto paid = sim::ledger::pay_with(g.s, g.none, payer, payee, sim::ledger::Kind::Paper, 5, true);
    ASSERT_TRUE(paid);
    EXPECT_EQ(c.of(g.one, older), (std::vector<Held>{{payer, 4, 3}, {payee, 6, 5}}));
    EXPECT_EQ(c.of(g.one, later), (std::vector<Held>{{payer, 4, 4}}));
    EXPECT_EQ(sim::money_areas::claims::coin(g.s, payer), 0);
  }
}

}  // namespace t_money_areas_claims