#include "debts/vault.hpp"

#include "house_rec.hpp"
#include "state.hpp"

namespace sim::debts::vault {

ids::Qty free(const state::State& state, ids::HouseIx house, ids::Mkt market, ids::Good good) {
  const house::House* h = state.houses.find(house);
  if (!h) return 0;
  auto it = h->warehouses.find(market);
  if (it == h->warehouses.end() || good.i() >= it->second.size()) return 0;
  return it->second[good.i()] > 0 ? it->second[good.i()] : 0;
}

double lot_value(const world::World&, const state::State&, ids::Mkt, ids::Good, ids::Qty) {
  return 0;
}

double limit_at(const world::World&, const state::State&, derived::Derived&, ids::HouseIx,
                ids::Mkt) {
  return 0;
}

double town_room(const world::World&, const state::State&, ids::HouseIx, ids::Mkt) { return 0; }

double rate_now(const world::World&, const state::State&, derived::Derived&, ids::HouseIx) {
  return 0;
}

}  // namespace sim::debts::vault
