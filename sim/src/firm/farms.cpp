#include "firm/farms.hpp"

namespace sim::firm::farms {

void open(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::firm::farms
