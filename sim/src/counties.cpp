#include "counties.hpp"

namespace sim::counties {

void open(const world::World& /*world*/, state::State& /*state*/) {}

void start_first_day(const world::World&, state::State&, derived::Derived&) {}

}  // namespace sim::counties
