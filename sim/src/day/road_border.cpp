#include "day/road.hpp"

namespace sim::day::road {

Status border_traders(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::day::road
