#include "firm/rooms.hpp"

#include "orders_rec.hpp"

namespace sim::firm::leases {

bool let_out(const state::State&, ids::HouseIx, ids::Mkt) { return false; }

Result<sim::orders::Outcome> rent(const world::World&, state::State&, derived::Derived&,
                                  ids::HouseIx, ids::Mkt, double) {
  return sim::orders::Outcome::refused("rent: not available yet");
}

}  // namespace sim::firm::leases
