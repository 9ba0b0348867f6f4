// The court mints' plan and the casting terms.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "mint/plan_rec.hpp"

namespace sim::mint {
namespace t_mint {

const std::map<std::string, ids::Mkt> kMarkets = {
    {"ezhou", ids::Mkt{0}}, {"hangzhou", ids::Mkt{1}}, {"qinzhou", ids::Mkt{2}}};
const std::map<std::string, ids::Good> kGoods = {{"copper", ids::Good{4}}};

CourtCfg court() {
  CourtCfg c;
  c.mint = MintCfg{200000, CopperCfg{3.2, 1000, 150}};
  const boost::json::array mints = boost::json::parse(R"([{"at": "ezhou", "quota": 60},
      {"at": "hangzhou", "quota": 30, "metal": "copper"},
      {"at": "qinzhou", "quota": 10, "metal": "iron", "toCopper": 0.1}])").as_array();
  c.mints.assign(mints.begin(), mints.end());
  c.casting.metal = 0.55;
  c.casting.work = 0.25;
  c.casting.materials = std::map<std::string, double>{{"copper", 0.45}, {"iron", 0.2}};
  c.inner = InnerCfg{0.1, 20000, 5000000};
  return c;
}

TEST(MintPlan, SharesOfTheYearlyCasting) {
  auto plan = MintPlan::build(court(), kMarkets, kGoods);
  ASSERT_TRUE(plan) << plan.error().message;
  ASSERT_TRUE(*plan);
  const MintPlan& p = **plan;
  // Copper quota 90: 200000 / 90 a quota point; targets 133.3M, 66.7M and 2.2M wen.
  const double scale = 200000.0 / 90;
  const double t0 = 60 * scale * 1000, t1 = 30 * scale * 1000, t2 = 10 * scale * 0.1 * 1000;
  EXPECT_EQ(p.total, t0 + t1 + t2);
  EXPECT_EQ(p.shares, (std::vector<double>{t0 / p.total, t1 / p.total, t2 / p.total}));
  EXPECT_EQ(p.copper_share, (t0 + t1) / p.total);
  EXPECT_EQ(p.markets, (std::vector<ids::Mkt>{ids::Mkt{0}, ids::Mkt{1}, ids::Mkt{2}}));
  EXPECT_EQ(p.metal_goods,
            (std::vector<std::optional<ids::Good>>{ids::Good{4}, ids::Good{4}, std::nullopt}));
  EXPECT_EQ(p.materials, (std::vector<double>{0.45, 0.45, 0.2}));
  EXPECT_EQ(p.casting, (Casting{0.55, 0.25 + 0.55, 0.45}));
  ASSERT_TRUE(p.copper);
  EXPECT_EQ(p.copper->price, 150);
  ASSERT_TRUE(p.inner);
}

TEST(MintPlan, NoMintFigureNoPlan) {
  CourtCfg c = court();
  c.mint.reset();
  auto plan = MintPlan::build(c, kMarkets, kGoods);
  ASSERT_TRUE(plan);
  EXPECT_FALSE(*plan);
  c = court();
  c.mints.clear();
  plan = MintPlan::build(c, kMarkets, kGoods);
  ASSERT_TRUE(plan && *plan);
  EXPECT_EQ((*plan)->total, 0);
  EXPECT_EQ((*plan)->copper_share, 1.0);
}

TEST(MintPlan, PlainMintNamesAreNoPlan) {
  CourtCfg c = court();
  c.mints.back() = "qinzhou";
  auto plan = MintPlan::build(c, kMarkets, kGoods);
  ASSERT_TRUE(plan) << plan.error().message;
  EXPECT_FALSE(*plan);
}

TEST(MintPlan, Refusals) {
  auto message = [](CourtCfg c) {
    auto plan = MintPlan::build(c, kMarkets, kGoods);
    return plan ? std::string("(built)") : plan.error().message;
  };
  CourtCfg c = court();
  c.mints[2].as_object()["at"] = "xia";
  c.casting.materials->erase("iron");
  EXPECT_EQ(message(c), "court mints: no province xia") << "markets before materials";
  c = court();
  c.mints[1].as_object().erase("quota");
  EXPECT_EQ(message(c), "court mints: missing field `quota`");
  c = court();
  c.casting.materials->erase("iron");
  EXPECT_EQ(message(c), "the era's court.casting.materials: no iron");
  c = court();
  c.casting.metal.reset();
  EXPECT_EQ(message(c), "the era's court.casting: no metal");
  c.casting.copper = 0.5;
  EXPECT_EQ(message(c), "(built)") << "the copper stands for the metal";
  c.casting.work.reset();
  EXPECT_EQ(message(c), "the era's court.casting: no cost");
  c.casting.cost = 1;
  c.casting.materials = std::map<std::string, double>{{"iron", 1}};
  c.mints.clear();
  EXPECT_EQ(message(c), "the era's court.casting.materials: no copper");
}

TEST(Casting, CostFromWorkAndMetal) {
  CastingRow r;
  r.metal = 0.5;
  r.work = 0.25;
  r.materials = std::map<std::string, double>{{"copper", 0.4}};
  auto c = casting(r);
  ASSERT_TRUE(c);
  EXPECT_EQ(*c, (Casting{0.5, 0.75, 0.4}));
  r.cost = 2;
  EXPECT_EQ(casting(r)->cost, 2);
}

}  // namespace t_mint
}  // namespace sim::mint
