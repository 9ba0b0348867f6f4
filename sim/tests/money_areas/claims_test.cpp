#include <gtest/gtest.h>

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

}  // namespace t_money_areas_claims