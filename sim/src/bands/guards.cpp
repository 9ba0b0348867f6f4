#include "bands/guards.hpp"

#include <cmath>

#include "js.hpp"
#include "labour/wage.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::bands {

std::int64_t guard_cost(const world::World& world, const state::State& state, ids::Mkt market,
                        std::uint16_t guards, double days) {
  if (guards == 0) return 0;
  const double whole_days = std::max(std::ceil(days), 1.0);
  return js::round_wen(world.settings.bands.guard_wage * labour::wage(world, state, market) *
                       static_cast<double>(guards) * whole_days);
}

Result<std::int64_t> pay_guards(const world::World&, state::State&, derived::Derived&,
                                ids::Holder, ids::Mkt, double, std::uint16_t) {
  return std::int64_t{0};
}

void on_convoy_depart(const world::World&, state::State&, ids::HouseIx, std::size_t,
                      std::uint16_t, bool) {}

}  // namespace sim::bands
