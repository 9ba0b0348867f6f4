#include "production/rent/advances.hpp"

namespace sim::production::rent::advances {

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::production::rent::advances
