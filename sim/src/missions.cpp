#include "missions.hpp"

namespace sim::missions {

Status open_house(const world::World& /*world*/, state::State& /*state*/,
                  const Mission& /*mission*/) {
  return {};
}

Status answer_late(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

void ordered(state::State&, ids::HouseIx, const orders::Kind&) {}

void answer_prompts(state::State&, ids::HouseIx, const orders::Kind&) {}

}  // namespace sim::missions
