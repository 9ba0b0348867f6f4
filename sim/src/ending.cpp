#include "ending.hpp"
#include "ending/world_rec.hpp"

namespace sim::ending {

Result<EndingWorld> EndingWorld::build(const world::World& /*world*/) { return EndingWorld{}; }

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::ending
