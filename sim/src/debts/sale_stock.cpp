#include "debts/sale_stock.hpp"

#include "house_rec.hpp"
#include "state.hpp"

namespace sim::debts::vault {

SaleStock sale_stock(const state::State& state, ids::HouseIx house, ids::Mkt market,
                     ids::Good good) {
  const house::House* h = state.houses.find(house);
  if (h == nullptr) return {};
  auto w = h->warehouses.find(market);
  if (w == h->warehouses.end() || good.i() >= w->second.size()) return {};
  const ids::Qty held = w->second[good.i()];
  return {held > 0 ? held : 0, 0};
}

Result<std::int64_t> repay_pledged(const world::World&, state::State&, derived::Derived&,
                                   ids::HouseIx, ids::Mkt, ids::Good, ids::Qty, ids::Qty,
                                   std::int64_t, ids::Holder) {
  return std::int64_t{0};
}

}  // namespace sim::debts::vault
