#include "shops/open_shop.hpp"

#include "orders_rec.hpp"

namespace sim::shops {

Result<orders::Outcome> open(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                             ids::Mkt) {
  return orders::Outcome{orders::Done{}};
}

}  // namespace sim::shops
