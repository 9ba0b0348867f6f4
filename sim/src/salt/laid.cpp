#include "salt/laid.hpp"

namespace sim::salt::laid {

Status close_month(const world::World&, state::State&, derived::Derived&) { return {}; }
Status sell_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::salt::laid
