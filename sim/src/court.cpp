#include "court.hpp"

namespace sim::court {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

}  // namespace sim::court
