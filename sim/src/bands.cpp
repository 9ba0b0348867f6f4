#include "bands.hpp"

namespace sim::bands {

void on_roll(const world::World& /*world*/, state::State& /*state*/, std::int32_t /*year*/,
             std::int32_t /*today*/) {}

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

Result<bool> venture_before_travel(const world::World&, state::State&, derived::Derived&,
                                   ids::Id) {
  return false;
}

void clear_party(state::State&, ids::Id) {}

}  // namespace sim::bands
