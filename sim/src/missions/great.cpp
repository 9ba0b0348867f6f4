#include "missions/great.hpp"

namespace sim::missions::great {

Status morning(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::missions::great
