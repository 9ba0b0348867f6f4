#pragma once
// The door's last step, apart for its own tests: the module that owns the kind.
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

namespace sim::orders {

struct Order;
struct Outcome;

// Hands the order to the module that carries its kind out. A kind of the house executor
// that reaches here was declined by it: an error, not a refusal. The house must be one of
// the state's.
Result<Outcome> carry_out(const world::World& world, state::State& state,
                          derived::Derived& derived, ids::HouseIx house, const Order& order,
                          bool on_arrival);

}  // namespace sim::orders
