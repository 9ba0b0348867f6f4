#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "firm.hpp"
#include "house/kin.hpp"
#include "house/kin_rec.hpp"
#include "household/home_rec.hpp"
#include "state.hpp"

namespace t_house_kin {

using sim::ids::HouseIx;
namespace kin = sim::house::kin;

sim::state::State two_houses() {
  sim::state::State s;
  s.houses.list.resize(2);
  s.houses.list[0].id = "player";
  s.houses.list[1].id = "wang";
  return s;
}

TEST(KinId, PacksTheHouseAndOrdinalAndReadsThemBack) {
  const std::uint32_t id = kin::kin_id(HouseIx{3}, 11);
  EXPECT_EQ(id, 0x8000030Bu);
  EXPECT_TRUE(kin::is_house_kin(id));
  EXPECT_EQ(kin::house_bits(id), 3u);
  EXPECT_EQ(kin::ordinal(id), 11u);
  const std::uint32_t m = kin::merchant_kin_id(5);
  EXPECT_EQ(m, 0x40000005u);
  EXPECT_FALSE(kin::is_house_kin(m));
}

// The wire forms of a man's id: the kin of any house by that house's tag and ordinal, a
// house index that names no house as "?", anyone else under the asking house.
TEST(KinId, WireFormsOfKinAndOtherMen) {
  const sim::state::State s = two_houses();
  struct Case {
    std::uint32_t man;
    const char* kin_wire;  // as the view of house 0 writes it
    const char* man_tag;   // as house 1 names its man
  };
  const Case cases[] = {
      {kin::kin_id(HouseIx{0}, 1), "player-k1", "player-k1"},
      {kin::kin_id(HouseIx{1}, 10), "wang-k10", "wang-k10"},
      {kin::kin_id(HouseIx{2}, 3), "?-k3", "?-k3"},
      // bits 8 to 30 reach past a 16-bit house index
      {0x80000000u | (0x10000u << 8) | 4u, "?-k4", "?-k4"},
      {kin::merchant_kin_id(7), "player-n1073741831", "wang-n1073741831"},
      {42, "player-n42", "wang-n42"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kin::wire_id(s, HouseIx{0}, c.man), c.kin_wire) << c.man;
    EXPECT_EQ(sim::firm::man_tag(s, HouseIx{1}, c.man), c.man_tag) << c.man;
  }
}

TEST(Home, TagsAndOrder) {
  const sim::state::State s = two_houses();
  using sim::household::Home;
  namespace home = sim::household::home;
  const Home wang{home::Great{HouseIx{1}}};
  EXPECT_EQ(wang.tag(s), "wang");
  EXPECT_EQ(wang.kin_tag(s, kin::kin_id(HouseIx{0}, 2)), "player-k2");
  EXPECT_EQ(wang.kin_tag(s, 9), "wang-n9");
  // No merchant household is kept yet, so none has a mark.
  const Home agent{home::Merchant{sim::ids::Id{4, 1}}};
  EXPECT_EQ(agent.kin_tag(s, 9), "a?-n9");

  EXPECT_LT(wang, agent);
  EXPECT_LT((Home{home::Great{HouseIx{0}}}), wang);
  EXPECT_LT((Home{home::Merchant{sim::ids::Id{3, 9}}}), agent);
  EXPECT_LT((Home{home::Merchant{sim::ids::Id{4, 0}}}), agent);
}

}  // namespace t_house_kin
