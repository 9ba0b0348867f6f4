#include "merchants/ventures.hpp"

#include "state.hpp"

namespace sim::merchants {

Venture* venture_at(state::State& state, ids::Id venture) {
  Merchants& m = state.merchants;
  if (!m.ventures.is_current(venture) || venture.slot >= m.venture_rows.rows.size()) return nullptr;
  Venture& v = m.venture_rows.rows[venture.slot];
  return v.active ? &v : nullptr;
}

void came_to(state::State&, ids::Id, ids::Mkt) {}

}  // namespace sim::merchants

namespace sim::merchants::trade {

Status lose_on_road(const world::World&, state::State&, derived::Derived&, ids::Id) { return {}; }

Status seize(const world::World&, state::State&, derived::Derived&, ids::Id) { return {}; }

}  // namespace sim::merchants::trade
