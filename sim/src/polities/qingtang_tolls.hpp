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
// state holds the road closed. The world keeps no Qingtang road yet: never.
bool road_opened(const world::World& world, const state::State& state);

}  // namespace sim::polities::qingtang
