#include <gtest/gtest.h>

#include <vector>

#include "holders.hpp"
#include "save/codec.hpp"

namespace t_holders {

using sim::holders::HolderKind;
using sim::holders::HolderLayout;
using sim::holders::Holders;
using sim::ids::Area;
using sim::ids::Holder;
using K = HolderKind;

std::vector<Area> areas(std::initializer_list<int> a) {
  std::vector<Area> out;
  for (int x : a) out.push_back(Area{static_cast<std::uint8_t>(x)});
  return out;
}

TEST(HolderLayout, CountsAndRowNumbers) {
  HolderLayout l = HolderLayout::make(2, 1, 3, 1);
  EXPECT_EQ(l.class_base, 3u);
  EXPECT_EQ(l.treasury, 9u);
  EXPECT_EQ(l.exchange, 15u);
  EXPECT_EQ(l.area_base, 16u);
  EXPECT_EQ(l.extra_areas, 0u);
  EXPECT_EQ(l.total, 16u);
  EXPECT_EQ(HolderLayout::make(2, 1, 3, 0).extra_areas, 0u);
  EXPECT_EQ(HolderLayout::make(2, 1, 3, 3).total, 32u);
}

TEST(HolderLayout, KindsInRowOrder) {
  std::vector<K> one = HolderLayout::make(2, 1, 3, 1).kinds();
  std::vector<K> want{K::Market, K::Market, K::Market, K::Class,     K::Class, K::Class,
                      K::Class,  K::Class,  K::Class,  K::Treasury,  K::Inner, K::Vault,
                      K::Shop,   K::Changping, K::Shiyi, K::Exchange};
  EXPECT_EQ(one, want);

  std::vector<K> two = HolderLayout::make(2, 1, 3, 2).kinds();
  ASSERT_EQ(two.size(), 24u);
  EXPECT_EQ(std::vector<K>(two.begin(), two.begin() + 16), want);
  EXPECT_EQ(std::vector<K>(two.begin() + 16, two.end()),
            (std::vector<K>{K::Purse, K::AreaOffice, K::Purse, K::Purse, K::Purse, K::Purse,
                            K::Purse, K::Purse}));

  // A layout whose total runs past the groups is filled with offices.
  HolderLayout l = HolderLayout::make(1, 0, 1, 1);
  l.total += 2;
  std::vector<K> k = l.kinds();
  ASSERT_EQ(k.size(), l.total);
  EXPECT_EQ(k[l.total - 1], K::Office);
  EXPECT_EQ(k[l.total - 2], K::Office);
}

TEST(Holders, FixedRows) {
  HolderLayout l = HolderLayout::make(2, 1, 3, 1);
  Holders t = Holders::fixed(l, areas({0, 0, 0}));
  ASSERT_EQ(t.size(), 16u);
  EXPECT_EQ(t.record[0], 0u);
  EXPECT_EQ(t.record[1], 1u);
  EXPECT_EQ(t.record[2], 0u);  // the further market counts from 0 again
  for (std::uint32_t c = 0; c < 6; ++c) EXPECT_EQ(t.record[3 + c], c);
  for (std::uint32_t r = 0; r < 16; ++r) {
    EXPECT_EQ(t.coin[r], 0);
    EXPECT_EQ(t.owner[r], r);
  }
  EXPECT_EQ(t.area.size(), 16u);
  EXPECT_EQ(t.kind.size(), 16u);
  EXPECT_FALSE(t.ended(Holder{15}));
}

TEST(Holders, FixedRowsOfMoneyAreas) {
  // Markets 0 and 2 in area 0, market 1 in area 1; two extra areas.
  HolderLayout l = HolderLayout::make(2, 1, 2, 3);
  Holders t = Holders::fixed(l, areas({0, 1, 0}));
  ASSERT_EQ(t.size(), l.total);
  EXPECT_EQ(t.area[1].v, 1);
  EXPECT_EQ(t.area[l.class_base + 1 * 2 + 1].v, 1);  // market 1's second class
  EXPECT_EQ(t.area[l.class_base + 0 * 2 + 1].v, 0);

  const std::vector<std::uint32_t> purse_owners{l.treasury, l.vault, l.shop, l.changping,
                                                l.shiyi};
  for (std::uint32_t a = 1; a <= 2; ++a) {
    std::uint32_t g = l.area_base + 8 * (a - 1);
    EXPECT_EQ(t.area[g].v, a);
    EXPECT_EQ(t.owner[g], l.exchange);
    EXPECT_EQ(t.area[g + 1].v, a);
    EXPECT_EQ(t.owner[g + 1], g + 1);
    EXPECT_EQ(t.area[g + 2].v, 0);
    EXPECT_EQ(t.owner[g + 2], g + 1);
    for (std::uint32_t i = 0; i < 5; ++i) {
      EXPECT_EQ(t.area[g + 3 + i].v, a);
      EXPECT_EQ(t.owner[g + 3 + i], purse_owners[i]);
    }
    for (std::uint32_t i = 0; i < 8; ++i) EXPECT_EQ(t.record[g + i], a);
  }
}

struct Table : ::testing::Test {
  Holders t = Holders::fixed(HolderLayout::make(1, 0, 1, 1), areas({0}));
  void grow_to(std::uint32_t rows) {
    while (t.size() < rows) t.push(K::House, Area{0}, std::nullopt, t.size());
  }
};

TEST_F(Table, PushGivesOwnerItselfUnlessGiven) {
  Holder a = t.push(K::House, Area{2}, std::nullopt, 7);
  Holder b = t.push(K::Purse, Area{1}, a.v, 7);
  EXPECT_EQ(t.owner[a.v], a.v);
  EXPECT_EQ(t.owner[b.v], a.v);
  EXPECT_EQ(t.area[b.v].v, 1);
  EXPECT_EQ(t.record[b.v], 7u);
  EXPECT_EQ(t.kind[b.v], K::Purse);
}

TEST_F(Table, AllocReusesTheLastReleasedFirst) {
  grow_to(42);
  ASSERT_TRUE(t.release(Holder{40}));
  ASSERT_TRUE(t.release(Holder{41}));
  EXPECT_TRUE(t.ended(Holder{40}));
  Holder a = t.alloc(K::Agent, Area{1}, std::nullopt, 5);
  EXPECT_EQ(a.v, 41u);
  EXPECT_FALSE(t.ended(a));
  EXPECT_EQ(t.kind[41], K::Agent);
  EXPECT_EQ(t.area[41].v, 1);
  EXPECT_EQ(t.record[41], 5u);
  EXPECT_EQ(t.owner[41], 41u);
  EXPECT_EQ(t.alloc(K::Venture, Area{0}, 3u, 6).v, 40u);
  EXPECT_EQ(t.owner[40], 3u);
  EXPECT_EQ(t.alloc(K::Venture, Area{0}, std::nullopt, 6).v, 42u);
  EXPECT_TRUE(t.free.empty());
  EXPECT_FALSE(t.first_refusal);
}

TEST_F(Table, AllocPastAReleasedRowHoldingCoin) {
  grow_to(12);
  ASSERT_TRUE(t.release(Holder{10}));
  ASSERT_TRUE(t.release(Holder{11}));
  t.coin[11] = 4;  // coin reached it after its release
  Holder a = t.alloc(K::Agent, Area{0}, std::nullopt, 9);
  EXPECT_EQ(a.v, 12u);
  EXPECT_EQ(t.free, (std::vector<std::uint32_t>{10, 11}));
  EXPECT_TRUE(t.ended(Holder{11}));
  EXPECT_FALSE(t.ended(a));
  EXPECT_EQ(t.first_refusal, "holder 11 (last a House, record 11) would be reused holding 4 coin");
  t.coin[11] = 6;
  EXPECT_EQ(t.alloc(K::Agent, Area{0}, std::nullopt, 9).v, 13u);
  EXPECT_EQ(t.first_refusal, "holder 11 (last a House, record 11) would be reused holding 4 coin");
}

TEST_F(Table, ReleaseRefusals) {
  grow_to(10);
  t.coin[9] = -5;
  auto r = t.release(Holder{9});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "holder 9 (House) released with -5 coin");
  EXPECT_TRUE(t.free.empty());
  EXPECT_FALSE(t.ended(Holder{9}));

  t.coin[9] = 0;
  ASSERT_TRUE(t.release(Holder{9}));
  auto twice = t.release(Holder{9});
  ASSERT_FALSE(twice);
  EXPECT_EQ(twice.error().message, "holder 9 (House) released twice");
  EXPECT_EQ(t.free, (std::vector<std::uint32_t>{9}));
  // Releasing leaves the row readable for messages about the ended holder.
  EXPECT_EQ(t.kind[9], K::House);
  EXPECT_EQ(t.record[9], 9u);
}

TEST_F(Table, RefuseKeepsOnlyTheFirst) {
  t.refuse("one");
  t.refuse("two");
  EXPECT_EQ(t.first_refusal, "one");
}

TEST_F(Table, SaveKeepsReleasedRowsAndTheRefusal) {
  grow_to(6);
  ASSERT_TRUE(t.release(Holder{4}));
  t.coin[2] = 17;
  t.refuse("new money of 3 refused for holder 4, whose holder has ended");
  auto back = sim::save::decode<Holders>(sim::save::encode(t));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, t);
  EXPECT_TRUE(back->released.empty());  // not saved: rebuilt on first use
  EXPECT_TRUE(back->ended(Holder{4}));
  EXPECT_FALSE(back->ended(Holder{3}));
  EXPECT_EQ(back->first_refusal, t.first_refusal);
  // A push after the load rebuilds the cache before adding to it.
  Holders again = *sim::save::decode<Holders>(sim::save::encode(t));
  Holder n = again.push(K::Trader, Area{0}, std::nullopt, 0);
  EXPECT_FALSE(again.ended(n));
  EXPECT_TRUE(again.ended(Holder{4}));
}

TEST(HolderKindNames, AsInMessages) {
  EXPECT_STREQ(sim::holders::name(K::Market), "Market");
  EXPECT_STREQ(sim::holders::name(K::AreaOffice), "AreaOffice");
  EXPECT_STREQ(sim::holders::name(K::KinPurse), "KinPurse");
  EXPECT_STREQ(sim::holders::name(K::AgentPurse), "AgentPurse");
}

}  // namespace t_holders