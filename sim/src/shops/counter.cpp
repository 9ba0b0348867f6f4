#include "shops/counter.hpp"

namespace sim::shops::counter {

void open(const world::World& /*world*/, state::State& /*state*/) {}

Status close_day(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::shops::counter
