#include "salt/orders.hpp"

namespace sim::salt::orders {

Status orders_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::salt::orders
