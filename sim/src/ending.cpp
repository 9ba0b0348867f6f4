#include "ending/world_rec.hpp"

namespace sim::ending {

Result<EndingWorld> EndingWorld::build(const world::World& /*world*/) { return EndingWorld{}; }

}  // namespace sim::ending
