#pragma once
// The labour of the day at a market, by kind.
#include <array>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::labour {

// The four labour figures of the day at the market. The labour market keeps none yet:
// all four are 0.
std::array<double, 4> day_figures(const world::World& world, const state::State& state,
                                  ids::Mkt market);

}  // namespace sim::labour
