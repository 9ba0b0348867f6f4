#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "market/made_order.hpp"

namespace t_market_made_order {

using sim::market::made_order::depth;
using sim::market::made_order::Known;

using Recipes = std::vector<std::vector<std::uint64_t>>;

struct Counted {
  const Recipes& recipes;
  int* calls;
  std::vector<std::uint64_t> operator()(std::uint64_t g) const {
    ++*calls;
    return recipes[g];
  }
};

TEST(MarketMadeOrder, DepthsOfAChainAndABranch) {
  // 0 and 1 raw; 2 from 0; 3 from 2 and 1; 4 from 3 and 0.
  const Recipes recipes = {{}, {}, {0}, {2, 1}, {3, 0}};
  const std::uint64_t want[] = {0, 0, 1, 2, 3};
  std::vector<Known> memo(recipes.size());
  int calls = 0;
  for (std::uint64_t g = 0; g < recipes.size(); ++g)
    EXPECT_EQ(depth(g, memo, Counted{recipes, &calls}), want[g]) << "good " << g;
  EXPECT_EQ(calls, 5) << "each good's inputs are asked for once";
  for (std::uint64_t g = 0; g < recipes.size(); ++g) {
    EXPECT_TRUE(memo[g].known);
    EXPECT_EQ(memo[g].depth, want[g]);
  }
}

TEST(MarketMadeOrder, CyclesEndWithAFiniteDepth) {
  // 0 from 1, 1 from 2, 2 from 0: the good met again counts as 0 where the cycle closes.
  const Recipes cycle = {{1}, {2}, {0}};
  std::vector<Known> memo(cycle.size());
  int calls = 0;
  EXPECT_EQ(depth(0, memo, Counted{cycle, &calls}), 3u);
  EXPECT_EQ(memo[2].depth, 1u);
  EXPECT_EQ(memo[1].depth, 2u);

  // A good made from itself.
  const Recipes self = {{0}};
  std::vector<Known> one(1);
  EXPECT_EQ(depth(0, one, Counted{self, &calls}), 1u);
}

TEST(MarketMadeOrderDeathTest, AGoodBeyondTheMemoStops) {
  const Recipes recipes = {{}};
  std::vector<Known> memo(1);
  int calls = 0;
  EXPECT_DEATH(depth(3, memo, Counted{recipes, &calls}), "beyond the memo");
}

}  // namespace t_market_made_order
