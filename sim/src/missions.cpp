#include "missions.hpp"

namespace sim::missions {

Status open_house(const world::World& /*world*/, state::State& /*state*/,
                  const Mission& /*mission*/) {
  return {};
}

Status answer_late(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::missions
