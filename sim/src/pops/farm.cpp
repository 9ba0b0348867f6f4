#include "pops/farm.hpp"

#include <vector>

#include "ledger.hpp"

namespace sim::pops::farm {

std::array<std::int64_t, 2> split_coin(std::int64_t wen, const std::array<double, 2>& weights) {
  // The shares are found on the size of the amount; a payment the other way keeps its sign.
  const bool negative = wen < 0;
  const std::int64_t size =
      negative ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(wen)) : wen;
  std::vector<std::int64_t> parts = ledger::distribute(size, {weights[0], weights[1]});
  if (negative) return {-parts[0], -parts[1]};
  return {parts[0], parts[1]};
}

}  // namespace sim::pops::farm
