#pragma once
// What a market's people are expected to ask for in a day.
#include <cstddef>
#include <functional>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}

namespace sim::pops {

// The market's expected daily demand, one entry per good: every class's household basket
// and the inputs its yearly output uses, each scaled by `weight` of the class concerned
// (of the good's making class for inputs). With `habits` the baskets follow the market's
// habits. The classes keep no baskets yet: nothing is expected.
std::vector<double> expected_by(const world::World& world, ids::Mkt market, bool habits,
                                const std::function<double(std::size_t)>& weight);

}  // namespace sim::pops
