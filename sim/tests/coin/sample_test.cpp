// A new game on the sample era lays its coin plan out: every copper province market holds
// coin in step with its turnover, and its usual cash follows.
#include <gtest/gtest.h>

#include <filesystem>

#include "coin.hpp"
#include "coin/plan.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "js.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"
#include "../sample_world.hpp"

namespace t_coin_sample {

using sim::world::World;

using sim::testing::sample_world;

TEST(CoinSample, ANewGameSettlesTheErasCoinStock) {
  const World& w = sample_world();
  auto plan = sim::coin::Plan::from_world(w);
  ASSERT_TRUE(plan) << plan.error().message;
  ASSERT_TRUE(plan->stock);
  ASSERT_TRUE(plan->melting);
  ASSERT_TRUE(plan->areas[0].planned);
  EXPECT_GT(plan->areas[0].total, plan->areas[0].inner);

  auto opened = sim::state::open_mission(w, 7, sim::house::open::Opening{}, std::nullopt);
  ASSERT_TRUE(opened) << opened.error().message;
  const sim::coin::Coin& c = opened->coin;
  ASSERT_EQ(c.market_days.size(), w.market_count);
  EXPECT_EQ(c.lost, std::vector<std::int64_t>(w.area_count(), 0));
  EXPECT_TRUE(c.years.empty());
  ASSERT_GE(w.area_of_market.size(), w.province_count);
  const bool grid = opened->markets.markets() >= w.province_count;
  std::size_t settled = 0;
  for (std::size_t m = 0; m < w.province_count; ++m) {
    const double t = sim::coin::turnover(w, m);
    if (grid) {
      EXPECT_EQ(opened->markets.usual_cash[m], sim::js::round_wen(c.market_days[m] * t)) << m;
    }
    if (w.area_of_market[m].v == 0 && t > 0) {
      EXPECT_GT(c.market_days[m], 0) << m;
      ++settled;
    }
  }
  EXPECT_GT(settled, 0u);
}

}  // namespace t_coin_sample
