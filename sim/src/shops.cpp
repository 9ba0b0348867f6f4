#include "shops.hpp"

namespace sim::shops {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status register_sales(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::shops
