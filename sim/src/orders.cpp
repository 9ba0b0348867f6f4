#include "orders.hpp"

#include "orders/queued.hpp"

namespace sim::orders {

Status apply_commands(const world::World& world, state::State& state, derived::Derived& derived) {
  return queued::apply(world, state, derived);
}

}  // namespace sim::orders
