#include "market/made_order.hpp"

#include <algorithm>

#include "core/result.hpp"

namespace sim::market::made_order {

std::uint64_t depth(std::uint64_t good, std::vector<Known>& memo, const InputsOf& inputs) {
  if (good >= memo.size()) fatal("making order: a good beyond the memo");
  if (memo[good].known) return memo[good].depth;
  memo[good] = {true, 0};
  const std::vector<std::uint64_t> from = inputs(good);
  if (from.empty()) return 0;
  std::uint64_t deepest = 0;
  for (std::uint64_t g : from) deepest = std::max(deepest, depth(g, memo, inputs));
  memo[good].depth = deepest + 1;
  return deepest + 1;
}

}  // namespace sim::market::made_order
