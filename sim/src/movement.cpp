#include "movement_rec.hpp"

#include "world.hpp"

namespace sim::movement {

Movement Movement::make(const world::World& world) {
  Movement m;
  m.flows.assign(static_cast<std::size_t>(world.roads) * world.goods, 0.0);
  return m;
}

bool Trip::reaches_its_end(const world::World& /*world*/, const Movement& /*movement*/,
                           ids::Mkt /*at*/) const {
  return true;
}

}  // namespace sim::movement
