#include "twotax/register.hpp"

namespace sim::twotax::register_ {

void open(const world::World& /*world*/, state::State& /*state*/, bool /*holdings*/) {}

}  // namespace sim::twotax::register_
