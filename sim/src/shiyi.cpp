#include "shiyi_rec.hpp"

namespace sim::shiyi {

Shiyi Shiyi::make(const world::World& /*world*/) { return {}; }

}  // namespace sim::shiyi
