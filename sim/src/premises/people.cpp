#include "premises/people.hpp"

namespace sim::premises::people {

Status accrue(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::premises::people
