#pragma once
// The depth of a good in the making order: how many steps of making lie below it.
#include <cstdint>
#include <functional>
#include <vector>

namespace sim::market::made_order {

struct Known {
  bool known = false;
  std::uint64_t depth = 0;
};

// What a good is made from, as good indexes.
using InputsOf = std::function<std::vector<std::uint64_t>(std::uint64_t good)>;

// 0 for a good without inputs, else 1 + the deepest of its inputs. A good met again
// while its own depth is being found counts as 0, so cycles end. `memo` holds one entry
// per good and keeps what was found.
std::uint64_t depth(std::uint64_t good, std::vector<Known>& memo, const InputsOf& inputs);

}  // namespace sim::market::made_order
