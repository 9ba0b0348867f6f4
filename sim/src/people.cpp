#include "people/world_rec.hpp"

namespace sim::people {

Result<std::optional<PeopleWorld>> PeopleWorld::build(const world::World& /*world*/) {
  return std::optional<PeopleWorld>{};
}

}  // namespace sim::people
