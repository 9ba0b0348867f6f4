#include "letters.hpp"

namespace sim::letters {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status convoys_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::letters
