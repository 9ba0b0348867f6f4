#include "border/dali.hpp"

namespace sim::border::dali {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

}  // namespace sim::border::dali
