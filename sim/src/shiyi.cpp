#include "shiyi_rec.hpp"
#include "shiyi/world_rec.hpp"

namespace sim::shiyi {

Shiyi Shiyi::make(const world::World& /*world*/) { return {}; }

}  // namespace sim::shiyi

namespace sim::shiyi {

Result<ShiyiWorld> ShiyiWorld::build(const world::World& /*world*/) { return ShiyiWorld{}; }

}  // namespace sim::shiyi
