#include "changping/world_rec.hpp"

namespace sim::changping {

Result<ChangpingWorld> ChangpingWorld::build(const world::World& /*world*/) {
  return ChangpingWorld{};
}

}  // namespace sim::changping
