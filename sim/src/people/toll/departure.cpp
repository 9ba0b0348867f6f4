#include "people/toll/departure.hpp"

namespace sim::people::toll {

std::vector<money_areas::exchange::Payment> reserve(const world::World&, const state::State&,
                                                    ids::Mkt, std::span<const ids::Edge>, double,
                                                    double, std::span<const ids::Mkt>) {
  return {};
}

void trip_money(const world::World&, const state::State&, ids::Mkt, std::span<const ids::Edge>,
                std::span<const ids::Mkt>, double, double,
                std::vector<money_areas::exchange::Payment>&, const TollFactor&) {}

Result<AtDeparture> at_departure(const world::World&, state::State&, derived::Derived&,
                                 ids::Holder, ids::Mkt, std::span<const ids::Edge>,
                                 std::span<const ids::Mkt>) {
  return AtDeparture{};
}

}  // namespace sim::people::toll
