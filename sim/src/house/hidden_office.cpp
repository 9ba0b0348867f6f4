#include "house/hidden_office.hpp"

#include <vector>

#include "derived.hpp"
#include "house/hidden.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::convoys {

Result<OfficeDecision> hidden_office(const world::World& world, state::State& state,
                                     derived::Derived& derived, ids::HouseIx house,
                                     std::size_t convoy) {
  const Convoy& c = state.houses[house].convoys.at(convoy);
  if (!c.travel) return OfficeDecision{};
  // The office at the departure market meets the convoy as it sets out on its first edge.
  const movement::Trip trip = *c.travel;
  const std::vector<CargoLine> before = c.lines();
  SIM_TRY(const std::uint8_t answer, hidden_office(world, state, derived, house, convoy, trip,
                                                   c.at, trip.edge, before));
  const bool changed = state.houses[house].convoys.at(convoy).lines() != before;
  return OfficeDecision{answer, changed};
}

}  // namespace sim::house::convoys
