// The sample era's money: its areas read, and a new game opens the iron area's notes.
#include <gtest/gtest.h>

#include <filesystem>

#include "era.hpp"
#include "coin/plan.hpp"
#include "era/bundle.hpp"
#include "money_areas.hpp"
#include "state/open.hpp"
#include "world.hpp"
#include "../sample_world.hpp"

namespace t_money_areas_sample {

using sim::ids::Area;
using sim::world::World;

using sim::testing::sample_world;

TEST(SampleMoney, TheEraConfiguresAnIronAreaWithNotes) {
  const World& w = sample_world();
  auto cfg = sim::money_areas::MoneyCfg::parse(w);
  ASSERT_TRUE(cfg) << cfg.error().message;
  EXPECT_EQ(cfg->unit, "wen");
  EXPECT_EQ(cfg->fee, 0.02);
  EXPECT_EQ(sim::money_areas::fee_rate(w), 0.02);
  ASSERT_EQ(cfg->areas.size(), 2u);
  EXPECT_FALSE(cfg->areas[0].paper);
  const auto& iron = cfg->areas[1];
  EXPECT_EQ(iron.id, "iron");
  ASSERT_TRUE(iron.paper);
  EXPECT_EQ(iron.paper->terms_out, 2u);
  EXPECT_EQ(sim::money_areas::parity(w, Area{1}), 2);
  // Each area's basket covers its own provinces and is worth something.
  for (std::size_t a = 0; a < 2; ++a) {
    const auto& b = cfg->baskets[a];
    EXPECT_FALSE(b.markets.empty()) << a;
    EXPECT_EQ(b.amounts.size(), b.markets.size() * w.goods.size()) << a;
    EXPECT_GT(b.worth, 0) << a;
    for (auto m : b.markets) EXPECT_EQ(w.area_of_market[m.v], Area{static_cast<std::uint8_t>(a)});
  }
}

TEST(SampleMoney, ANewGameOpensTheIronAreasNotes) {
  const World& w = sample_world();
  auto opened = sim::state::open_mission(w, 7, sim::house::open::Options{}, std::nullopt);
  ASSERT_TRUE(opened) << opened.error().message;
  sim::state::State& s = *opened;
  EXPECT_EQ(s.money.fee, 0.02);
  EXPECT_EQ(sim::money_areas::other_areas(s), (std::vector<Area>{Area{1}}));
  const auto* iron = s.money.area(Area{1});
  ASSERT_TRUE(iron);
  EXPECT_TRUE(iron->paper_on());
  EXPECT_EQ(iron->terms.size(), 2u);
  // Paper money's opening dates the next issue a term after the last one.
  EXPECT_EQ(iron->next_term, 28);
  EXPECT_EQ(iron->next_issue_day, 360);
}

TEST(SampleMoney, APlannedAreaOpensWithThePlansCoin) {
  const World& w = sample_world();
  auto plan = sim::coin::Plan::from_world(w);
  ASSERT_TRUE(plan) << plan.error().message;
  ASSERT_TRUE(plan->areas.size() > 1 && plan->areas[1].planned);
  auto opened = sim::state::open_mission(w, 7, sim::house::open::Options{}, std::nullopt);
  ASSERT_TRUE(opened) << opened.error().message;
  auto cfg = sim::money_areas::MoneyCfg::parse(w);
  ASSERT_TRUE(cfg) << cfg.error().message;
  const auto& row = cfg->areas[1];
  const double era_wen = (row.money->coin + row.money->paper) * 1000.0 / row.parity->value;
  EXPECT_DOUBLE_EQ(opened->money.area(Area{1})->scale * era_wen, plan->areas[1].total);
}

}  // namespace t_money_areas_sample
