#include "day/turn.hpp"

#include "house/convoys.hpp"

namespace sim::day::turn {

// Each of these waits for the records it works on: the houses' kin, the border partners'
// windows, the traders' and purses' land.

void rearers(const world::World&, state::State&) {}

void border_windows(const world::World&, state::State&) {}

Status convey_land(const world::World&, state::State&, derived::Derived&) { return {}; }

Status convoys_at_markets(const world::World& world, state::State& state,
                          derived::Derived& derived) {
  return house::convoys::at_markets(world, state, derived);
}

}  // namespace sim::day::turn
