#include "twotax/register.hpp"

namespace sim::twotax::register_ {

void open(const world::World& /*world*/, state::State& /*state*/, bool /*holdings*/) {}

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::twotax::register_
