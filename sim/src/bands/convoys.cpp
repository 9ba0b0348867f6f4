#include "bands/convoys.hpp"

namespace sim::bands {

Result<bool> convoy_before_travel(const world::World&, state::State&, derived::Derived&,
                                  ids::HouseIx, std::size_t) {
  return false;
}

Result<bool> on_convoy_next_leg(const world::World&, state::State&, derived::Derived&,
                                ids::HouseIx, std::size_t, ids::Mkt, ids::Edge) {
  return false;
}

void clear_convoy(state::State&, ids::HouseIx, std::uint32_t) {}

}  // namespace sim::bands
