#include "border.hpp"
#include "border/world_rec.hpp"

namespace sim::border {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

void sync_commercial_access(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::border

namespace sim::border {

Result<std::optional<BorderWorld>> BorderWorld::build(const world::World& /*world*/) {
  return std::optional<BorderWorld>{};
}

}  // namespace sim::border
