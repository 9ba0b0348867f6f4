#include "ending.hpp"
#include "ending/world_rec.hpp"
#include "state.hpp"

namespace sim::ending {

Result<EndingWorld> EndingWorld::build(const world::World& /*world*/) { return EndingWorld{}; }

std::int32_t dated_day(const state::State& state) {
  if (state.ending.free_play != 0 && state.ending.going_on == 0) return 0;
  return state.day;
}

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::ending
