#include "sea/traders.hpp"

namespace sim::sea::traders {

void open_stock(const world::World& /*world*/, state::State& /*state*/) {}

Status open_traders(const world::World& /*world*/, state::State& /*state*/) { return {}; }

Status traders_road(const world::World&, state::State&, derived::Derived&) { return {}; }
Status foreign_step(const world::World&, state::State&, derived::Derived&) { return {}; }
Status foreign_traders_step(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::sea::traders
