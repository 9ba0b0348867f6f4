#pragma once
#include <cstdint>

#include "save/codec.hpp"

namespace sim::ledger {

// The coin counters of one money area: the books balance while the coin held equals
// opening + minted + paper − retired.
struct AreaTotals {
  std::int64_t opening = 0;
  std::int64_t minted = 0;
  std::int64_t paper = 0;
  std::int64_t retired = 0;
  SIM_FIELDS(opening, minted, paper, retired)
  bool operator==(const AreaTotals&) const = default;
};

}  // namespace sim::ledger
