#include "trade_credit/cargo.hpp"

#include <cmath>

#include "core/num.hpp"

namespace sim::trade_credit::cargo {

std::int64_t basis_of(std::int64_t basis, ids::Qty part, ids::Qty whole) {
  if (part >= whole) return basis;
  const double share =
      static_cast<double>(part) / static_cast<double>(whole) * static_cast<double>(basis);
  return sat_i64(std::round(share));
}

Result<ShopsTook> shops(const world::World&, state::State&, derived::Derived&, const Seller&,
                        bool) {
  return ShopsTook{};
}

ids::Qty ready_share(const world::World&, const state::State&, const derived::Derived&,
                     ids::Holder, ids::Mkt, ids::Good, ids::Qty units) {
  return units;
}

Result<Delivery> deliver_known(const world::World&, state::State&, derived::Derived&,
                               ids::Holder, ids::HouseIx, ids::Qty, double, double, ids::Good,
                               ids::Mkt, std::int64_t) {
  return Delivery{Delivered{}};
}

}  // namespace sim::trade_credit::cargo
