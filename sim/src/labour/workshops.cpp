#include "labour/workshops.hpp"

#include "labour/wage.hpp"

namespace sim::labour::workshops {

Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

double fill_share(const state::State&, ids::Mkt) { return 1; }

std::optional<Arrangement> arrangement(const state::State&, ids::HouseIx, ids::Mkt) {
  return std::nullopt;
}

double wage_from(const world::World& world, const state::State& state, ids::Mkt from, ids::Mkt) {
  return wage(world, state, from);
}

std::array<double, 2> wage_split(const state::State&, ids::Mkt) { return {1, 0}; }

void hire(state::State&, ids::Mkt, double) {}

}  // namespace sim::labour::workshops
