#include "shops/counter.hpp"

namespace sim::shops::counter {

void open(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::shops::counter
