#include "merchants/man_day.hpp"

namespace sim::merchants::man_day {

double at_home(const world::World&, const state::State&, ids::Id) { return 0; }

}  // namespace sim::merchants::man_day
