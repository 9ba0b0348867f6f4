#include "grain_orders.hpp"

namespace sim::grain_orders {

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::grain_orders
