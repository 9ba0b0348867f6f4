#include "counties.hpp"

namespace sim::counties {

void open(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::counties
