#include "border/access_rec.hpp"

namespace sim::border::access {

Status build(world::World& /*world*/) { return {}; }

}  // namespace sim::border::access
