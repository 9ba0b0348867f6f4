#pragma once
// The state vouchers.
#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::vouchers {

// What the house's state vouchers are worth besides those it holds, the number it holds,
// and the worth of one held. No vouchers are issued yet: 0 each.
double value(const world::World& world, const state::State& state, ids::HouseIx house);
double held(const state::State& state, ids::HouseIx house);
double worth(const world::World& world, const state::State& state);

// Deals the vouchers among the local trading houses at the opening.
void deal(const world::World& world, state::State& state);

// The vouchers' month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::vouchers
