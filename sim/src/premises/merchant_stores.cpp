#include "premises/merchant_stores.hpp"

namespace sim::premises::hold {

std::array<ids::Qty, 3> grain_at_price(const world::World&, const state::State&, ids::Id,
                                       ids::Good, double) {
  return {};
}

}  // namespace sim::premises::hold

namespace sim::premises {

Taken take_pledged(state::State&, ids::Id, std::uint8_t, ids::Good, ids::Qty) { return {}; }

}  // namespace sim::premises
