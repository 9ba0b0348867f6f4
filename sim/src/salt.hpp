#pragma once
// The salt monopoly.
#include <cstdint>
#include <vector>

#include "market/curve_rec.hpp"

namespace sim::salt {

// The salt districts' price responses for a day, placed into the curve configuration.
std::vector<market::curve::Response> responses(const world::World& world, std::int32_t day);

}  // namespace sim::salt
