#include "bands.hpp"

namespace sim::bands {

void on_roll(const world::World& /*world*/, state::State& /*state*/, std::int32_t /*year*/,
             std::int32_t /*today*/) {}

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::bands
