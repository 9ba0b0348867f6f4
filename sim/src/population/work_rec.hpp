#pragma once
// The population's working record, kept among the derived caches. Only the per-market
// history bytes are here yet; the population module adds the rest.
#include <cstdint>
#include <vector>

namespace sim::population {

struct Work {
  std::vector<std::uint8_t> history;  // per market: 1 where the history shows refugees
  bool operator==(const Work&) const = default;
};

}  // namespace sim::population
