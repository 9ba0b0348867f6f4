#include "house_rent/world_rec.hpp"

namespace sim::house_rent {

Result<std::optional<RentWorld>> RentWorld::build(const world::World& /*world*/) {
  return std::optional<RentWorld>{};
}

}  // namespace sim::house_rent
