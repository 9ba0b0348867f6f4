#include "capacity.hpp"
#include "capacity/world_rec.hpp"

namespace sim::capacity {

void open(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::capacity

namespace sim::capacity {

Result<CapacityWorld> CapacityWorld::build(const world::World& /*world*/) {
  return CapacityWorld{};
}

}  // namespace sim::capacity
