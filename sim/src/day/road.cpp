#include "day/road.hpp"

namespace sim::day::road {

Status ventures(const world::World&, state::State&, derived::Derived&) { return {}; }

Status border_traders(const world::World&, state::State&, derived::Derived&) { return {}; }

Status remittances(const world::World&, state::State&, derived::Derived&) { return {}; }

Status arrivals(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::day::road
