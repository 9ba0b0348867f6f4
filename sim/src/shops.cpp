#include "shops.hpp"
#include "shops_rec.hpp"

namespace sim::shops {

void Shops::clear_local(ids::HouseIx, ids::Mkt) {}

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status register_sales(const world::World&, state::State&, derived::Derived&) { return {}; }

Status sell_from_stock(state::State&, derived::Derived&, ids::Mkt, ids::Good, ids::Qty,
                       std::int64_t, ids::Qty) {
  return {};
}

Status close_house(const world::World&, state::State&, derived::Derived&, ids::HouseIx) {
  return {};
}

}  // namespace sim::shops
