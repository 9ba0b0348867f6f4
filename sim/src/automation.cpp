#include "automation.hpp"

namespace sim::automation {

Status automate_houses(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::automation
