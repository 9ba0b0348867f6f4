#include "population.hpp"

namespace sim::population {

void open(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::population
