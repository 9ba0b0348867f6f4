#pragma once
// Councillors.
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

namespace sim::people::council {

// Councillors leaving their seats.
Status left_seat(const world::World& world, state::State& state, derived::Derived& derived);
// The council's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::council
