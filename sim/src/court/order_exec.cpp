#include "court/order_exec.hpp"

#include "orders_rec.hpp"

namespace sim::court::orders {

Result<std::optional<sim::orders::Outcome>> execute(const world::World&, state::State&,
                                                    derived::Derived&, ids::HouseIx,
                                                    const sim::orders::Order&, bool, bool) {
  return std::optional<sim::orders::Outcome>{};
}

}  // namespace sim::court::orders
