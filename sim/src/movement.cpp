#include "movement_rec.hpp"

#include "world.hpp"
#include "movement/travel_rec.hpp"

namespace sim::movement {

Movement Movement::make(const world::World& world) {
  Movement m;
  m.flows.assign(world.routes.size() * world.goods.size(), 0.0);
  return m;
}

bool Trip::reaches_its_end(const world::World& /*world*/, const Movement& /*movement*/,
                           ids::Mkt /*at*/) const {
  return true;
}

}  // namespace sim::movement

namespace sim::movement {

Result<TravelWorld> TravelWorld::build(const world::World& /*world*/) { return TravelWorld{}; }

}  // namespace sim::movement
