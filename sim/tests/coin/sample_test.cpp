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

  auto opened = sim::state::open_mission(w, 7, sim::house::open::Options{}, std::nullopt);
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

// Era figures whose coin cannot be held are refused with a message naming them, by the
// world build or, for what only the opening works out, by the opening; never opened
// with sums past the 64-bit range.
TEST(CoinSample, FiguresWhoseCoinCannotBeHeldAreRefused) {
  using Change = void (*)(sim::era::Era&);
  struct Case {
    const char* what;
    Change change;
    std::string message;
  };
  const std::string beyond = ": more coin than can be held (above 9007199254740992 wen in all)";
  const Case cases[] = {
      {"the sample as it is", [](sim::era::Era&) {}, "(opened)"},
      {"a court coin of 1e300 strings",
       [](sim::era::Era& e) { e.era["court"].as_object()["inner"].as_object()["coin"] = 1e300; },
       "the era's court.inner.coin" + beyond},
      {"a province's people of 1e300",
       [](sim::era::Era& e) { e.provinces.at(0).people = 1e300; },
       "the era's provinces: the output of " + sim::testing::sample_era().provinces.at(0).id + beyond},
      {"copper of -1e300 strings",
       [](sim::era::Era& e) { e.era["stock"].as_object()["copper"].as_object()["coin"] = -1e300; },
       "the era's stock.copper.coin" + beyond},
      {"a paper reserve of 1e300 strings a term",
       [](sim::era::Era& e) {
         e.era["areas"].as_array().at(1).as_object()["paper"].as_object()["termReserve"] = 1e300;
       },
       "the era's money areas: the paper of area 1 (\"iron\"): its termReserve against its "
       "termIssue gives more coin than can be held"},
      {"a paper issue of 1e-300 strings a term",
       [](sim::era::Era& e) {
         e.era["areas"].as_array().at(1).as_object()["paper"].as_object()["termIssue"] = 1e-300;
       },
       "the era's money areas: the paper of area 1 (\"iron\"): its termReserve against its "
       "termIssue gives more coin than can be held"},
  };
  for (const Case& c : cases) {
    sim::era::Era era = sim::testing::sample_era();
    c.change(era);
    auto world = World::build(era);
    std::string message = world ? "(built)" : world.error().message;
    if (world) {
      auto opened = sim::state::open_mission(*world, 7, sim::house::open::Options{}, std::nullopt);
      message = opened ? "(opened)" : opened.error().message;
    }
    EXPECT_EQ(message, c.message) << c.what;
  }
}

}  // namespace t_coin_sample
