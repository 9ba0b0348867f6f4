#include <gtest/gtest.h>

#include "mono.hpp"
#include "save/codec.hpp"

namespace t_mono {

using sim::mono::Mono;
using sim::mono::SaltMarket;
using sim::mono::SaltYear;

TEST(Mono, NewSaltYear) {
  SaltYear y = SaltYear::make(4, 3);
  EXPECT_EQ(y.year, 4);
  for (const auto& list : y.by_district) EXPECT_EQ(list, (std::vector<double>{0, 0, 0}));
  for (double t : y.totals) EXPECT_EQ(t, 0.0);
  EXPECT_TRUE(y.by_market.empty());
  for (const auto& list : SaltYear::make(0, 0).by_district) EXPECT_TRUE(list.empty());
}

TEST(Mono, YearOfDay) {
  EXPECT_EQ(sim::mono::year_of(0), 0);
  EXPECT_EQ(sim::mono::year_of(359), 0);
  EXPECT_EQ(sim::mono::year_of(360), 1);
  EXPECT_EQ(sim::mono::year_of(719), 1);
}

TEST(Mono, SavedFormInFieldOrder) {
  SaltYear y = SaltYear::make(-1, 1);
  y.totals[8] = 1.5;
  y.by_market.push_back(SaltMarket{sim::ids::Mkt{300}, 2.0, -3, 4, {5}});
  auto bytes = sim::save::encode(y);
  // year -1 zigzags to 1; nine f64 totals; three lists of one f64; two closing f64.
  ASSERT_EQ(bytes.size(), 1u + 72 + 3 * 9 + 16 + 1 + (2 + 1 + 8 + 1 + 1 + 1 + 1));
  EXPECT_EQ(bytes[0], 1);
  std::size_t m = 1 + 72 + 27 + 16;
  EXPECT_EQ(bytes[m], 1);           // one market entry
  EXPECT_EQ(bytes[m + 1], 0xAC);    // market 300 as a varint
  EXPECT_EQ(bytes[m + 2], 0x02);
  EXPECT_EQ(bytes[m + 3], 1);       // the optional figure is present
  EXPECT_EQ(bytes[m + 12], 5);      // -3 zigzagged
  EXPECT_EQ(bytes[m + 13], 8);      // 4 zigzagged
  EXPECT_EQ(bytes[m + 14], 1);      // a list of one
  EXPECT_EQ(bytes[m + 15], 10);     // 5 zigzagged

  Mono mono;
  mono.tea.year = 2;
  mono.tea.figures[10] = 7.25;
  mono.tea_years.push_back(mono.tea);
  mono.salt = y;
  mono.salt_years.push_back(SaltYear::make(1, 2));
  auto back = sim::save::decode<Mono>(sim::save::encode(mono));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, mono);
  auto fresh = sim::save::decode<SaltYear>(sim::save::encode(SaltYear::make(3, 2)));
  ASSERT_TRUE(fresh);
  EXPECT_EQ(*fresh, SaltYear::make(3, 2));
}

}  // namespace t_mono