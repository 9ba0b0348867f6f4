#include <gtest/gtest.h>

#include <vector>

#include "derived.hpp"
#include "production/rent.hpp"
#include "production/sale.hpp"
#include "save/codec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_production_sale {

using sim::ids::HouseIx;
using sim::ids::Holder;
using sim::ids::Id;
using sim::production::rent::CourtOwner;
using sim::production::rent::Owner;
using sim::production::rent::StateOwner;
using sim::production::sale::Settlement;

struct Sale : ::testing::Test {
  sim::state::State s;
  Id agent;  // a live agent
  Id gone;   // an agent whose slot was released and taken again

  Sale() {
    auto& m = s.merchants;
    auto first = m.agents.alloc();
    auto second = m.agents.alloc();
    agent = Id{first.slot, first.generation};
    gone = Id{second.slot, second.generation};
    m.agents.release(gone);
    m.agents.alloc();  // the slot lives again under a newer generation
    m.operating_gain.assign(2, 100.0);
    m.estate_holder.assign(2, 0);
    m.year.rent_sales = 50;
    s.firm.rent_sales = 70;
  }
  Settlement sale(Owner owner, std::int64_t proceeds) {
    return Settlement{proceeds, owner, Holder{4}, sim::ids::Mkt{2}, sim::ids::Good{1}};
  }
};

TEST_F(Sale, NetProceedsBookedByTheOwnersKind) {
  sale(agent, 1000).book(s, 33);
  EXPECT_EQ(s.merchants.operating_gain[agent.slot], 1067.0);
  EXPECT_EQ(s.merchants.year.rent_sales, 1017);
  EXPECT_EQ(s.firm.rent_sales, 70);

  // Every great house adds to the one firm total.
  sale(HouseIx{0}, 1000).book(s, 33);
  sale(HouseIx{5}, 10).book(s, 0);
  EXPECT_EQ(s.firm.rent_sales, 70 + 967 + 10);
  EXPECT_EQ(s.merchants.year.rent_sales, 1017);
}

TEST_F(Sale, OwnersThatBookNothing) {
  const auto before = s.merchants;
  const auto firm = s.firm;
  for (Owner o : std::vector<Owner>{gone, Id{9, 0}, Holder{4}, StateOwner{}, CourtOwner{}})
    sale(o, 500).book(s, 15);
  EXPECT_EQ(s.merchants, before);
  EXPECT_EQ(s.firm, firm);
}

TEST_F(Sale, RunWithoutCommercialTaxBooksTheWholeProceeds) {
  sim::world::World world;
  sim::derived::Derived derived = sim::derived::Derived::make_default();
  ASSERT_TRUE(sale(agent, 400).run(world, s, derived));
  EXPECT_EQ(s.merchants.operating_gain[agent.slot], 500.0);
  EXPECT_EQ(s.merchants.year.rent_sales, 450);
  ASSERT_TRUE(sale(agent, 0).run(world, s, derived));
  ASSERT_TRUE(sale(HouseIx{1}, 0).run(world, s, derived));
  EXPECT_EQ(s.merchants.operating_gain[agent.slot], 500.0);
  EXPECT_EQ(s.firm.rent_sales, 70);
}

TEST(RentOwner, OrderAndSavedForm) {
  std::vector<Owner> sorted{Id{1, 5}, Id{2, 0}, Id{2, 1}, HouseIx{0}, HouseIx{3},
                            Holder{0}, StateOwner{}, CourtOwner{}};
  for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_LT(sorted[i - 1], sorted[i]) << i;

  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(sim::save::encode(Owner{Id{3, 1}}), (Bytes{0, 3, 1}));
  EXPECT_EQ(sim::save::encode(Owner{HouseIx{300}}), (Bytes{1, 0xAC, 0x02}));
  EXPECT_EQ(sim::save::encode(Owner{Holder{7}}), (Bytes{2, 7}));
  EXPECT_EQ(sim::save::encode(Owner{StateOwner{}}), (Bytes{3}));
  EXPECT_EQ(sim::save::encode(Owner{CourtOwner{}}), (Bytes{4}));
  for (const Owner& o : sorted) {
    auto back = sim::save::decode<Owner>(sim::save::encode(o));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, o);
  }
  EXPECT_FALSE(sim::save::decode<Owner>(Bytes{5}));
}

}  // namespace t_production_sale