#pragma once
// The border partners' standing lines: goods they draw out of the realm year after year.
#include <vector>

#include "ids.hpp"

namespace sim::border {

struct BorderWorld;

// A good a partner draws along a route of markets; the first market of the route bears
// the draw.
struct StandingLine {
  std::vector<ids::Mkt> route;
  ids::Good good;
  double yearly = 0;  // units a year
};

// The lines of every partner whose standing lines are active, partners in order. No
// partner keeps standing lines yet: none.
std::vector<StandingLine> standing_lines(const BorderWorld& border);

}  // namespace sim::border
