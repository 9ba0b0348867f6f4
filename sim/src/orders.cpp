#include "orders.hpp"

namespace sim::orders {

Status apply_commands(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::orders
