#pragma once
// What the trade search hands its callers: a trip it found, and the preparation a run of
// searches shares. Both in their least form until the search is built.
#include <vector>

#include "ids.hpp"

namespace sim::search {

// The working tables a run of searches shares. Empty until the search is built.
struct Prep {
  bool operator==(const Prep&) const = default;
};

struct Line {
  ids::Good good;
  double qty = 0;     // units
  double outlay = 0;  // wen
  bool operator==(const Line&) const = default;
};

// A trip found by the search: buy at `from`, sell at `to`.
struct Trip {
  double profit = 0;         // expected, wen
  double score = 0;          // wen per day
  std::vector<Line> lines;   // purchase lines
  ids::Mkt from;
  ids::Mkt to;
  bool operator==(const Trip&) const = default;

  double outlays() const {
    double sum = 0;
    for (const Line& l : lines) sum += l.outlay;
    return sum;
  }
};

}  // namespace sim::search
