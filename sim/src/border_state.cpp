#include "border_state.hpp"

namespace sim::border_state {

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status convoys_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::border_state
