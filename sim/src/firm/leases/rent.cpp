#include "firm/leases/rent.hpp"

#include "orders_rec.hpp"

namespace sim::firm::leases {

Result<orders::Outcome> rent(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                             ids::Mkt, std::optional<std::uint32_t>) {
  return orders::Outcome::refused("rent: not available yet");
}

void mark_last_lease(state::State&, std::int32_t) {}

}  // namespace sim::firm::leases
