#pragma once
// The state vouchers.

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::vouchers {

// Deals the vouchers among the local trading houses at the opening.
void deal(const world::World& world, state::State& state);

}  // namespace sim::vouchers
