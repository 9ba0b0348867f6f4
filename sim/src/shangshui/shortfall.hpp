#pragma once
// How far the commercial tax office falls short of its quota, as its searches and its
// transit tax read it.
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::shangshui {

// The office's shortfall at the market this year. No office keeps a quota yet: none.
double shortfall(const world::World& world, const state::State& state, ids::Mkt market);

}  // namespace sim::shangshui
