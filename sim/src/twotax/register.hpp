#pragma once
// The land registers of the two-tax.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::twotax::register_ {

// Opens the land registers; with `holdings` set it also registers the holdings.
void open(const world::World& world, state::State& state, bool holdings);

// The land registers' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::twotax::register_
