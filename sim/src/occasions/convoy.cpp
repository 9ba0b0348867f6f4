#include "occasions/convoy.hpp"

namespace sim::occasions::convoy {

Status scales(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::occasions::convoy
