#include "policies/world_rec.hpp"

namespace sim::policies {

Result<std::optional<PolicyWorld>> PolicyWorld::build(const world::World& /*world*/) {
  return std::optional<PolicyWorld>{};
}

}  // namespace sim::policies
