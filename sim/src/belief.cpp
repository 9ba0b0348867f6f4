#include "belief.hpp"

namespace sim::belief {

Status month(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::belief
