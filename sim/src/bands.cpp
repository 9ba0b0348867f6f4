#include "bands.hpp"

namespace sim::bands {

void on_roll(const world::World& /*world*/, state::State& /*state*/, std::int32_t /*year*/,
             std::int32_t /*today*/) {}

}  // namespace sim::bands
