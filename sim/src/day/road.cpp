#include "day/road.hpp"

namespace sim::day::road {

Status remittances(const world::World&, state::State&, derived::Derived&) { return {}; }

Status arrivals(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::day::road
