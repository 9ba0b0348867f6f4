#include "pops.hpp"

#include "pops/plan_rec.hpp"
#include "pops_rec.hpp"

namespace sim::pops {

Classes Classes::make(const world::World& /*world*/) { return {}; }

plan::Plan plan::Plan::from_world(const world::World& /*world*/) { return {}; }

void open(const world::World& /*world*/, state::State& /*state*/) {}

void open_markets(const world::World& /*world*/, state::State& /*state*/) {}

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::pops
