#pragma once
// A house's convoy as the house trace reads it: only what a departure row shows. The
// houses' convoys are not built yet.
#include <cstdint>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::house {

struct CargoLine {
  ids::Good good;
  ids::Qty qty = 0;
  bool operator==(const CargoLine&) const = default;
};

struct Convoy {
  std::uint32_t id = 0;
  ids::Mkt from;
  ids::Mkt to;
  std::vector<ids::Qty> cargo;     // by good
  std::vector<std::int64_t> cost;  // by good: the cargo's cost basis, wen
  SIM_FIELDS(id, from, to, cargo, cost)
  bool operator==(const Convoy&) const = default;

  // The goods it carries, in good order.
  std::vector<CargoLine> lines() const {
    std::vector<CargoLine> out;
    for (std::size_t g = 0; g < cargo.size(); ++g)
      if (cargo[g] != 0) out.push_back({ids::Good{static_cast<std::uint16_t>(g)}, cargo[g]});
    return out;
  }
};

}  // namespace sim::house
