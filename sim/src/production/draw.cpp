#include "production/draw.hpp"

namespace sim::production::draw {

Status draw(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::production::draw
