#include "labour.hpp"

namespace sim::labour {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

}  // namespace sim::labour
