#include "pops/metal.hpp"

namespace sim::pops::metal {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

}  // namespace sim::pops::metal
