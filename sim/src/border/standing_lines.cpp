#include "border/standing_lines.hpp"

#include "border/world_rec.hpp"

namespace sim::border {

std::vector<StandingLine> standing_lines(const BorderWorld& /*border*/) { return {}; }

}  // namespace sim::border
