#include "firm/crops.hpp"

namespace sim::firm::crops {

Status close_day(const world::World&, state::State&, derived::Derived&) { return {}; }
Status merchants_day(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::firm::crops
