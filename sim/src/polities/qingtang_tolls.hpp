#pragma once
// Whether the stations on the Qingtang road ask tolls.
namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::polities::qingtang {

// True once the history day has reached one of the road's two opening days, unless the
// state holds the road closed; never in a world without the road.
bool road_opened(const world::World& world, const state::State& state);

}  // namespace sim::polities::qingtang
