#include "capacity.hpp"

namespace sim::capacity {

void open(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::capacity
