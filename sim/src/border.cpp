#include "border.hpp"

namespace sim::border {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

void sync_commercial_access(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::border
