#pragma once
// The land registers of the two-tax.

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::twotax::register_ {

// Opens the land registers; with `holdings` set it also registers the holdings.
void open(const world::World& world, state::State& state, bool holdings);

}  // namespace sim::twotax::register_
