#include "people/oversight/scales.hpp"

#include <algorithm>

#include "js.hpp"

namespace sim::people::oversight {

double market_share(const world::World&, const state::State&, const HandlingParty&, ids::Mkt,
                    ids::Good, bool, double) {
  return 0;
}

double at_scale(const world::World&, const state::State&, ids::HouseIx, bool, std::uint32_t,
                bool, std::uint32_t, double, double, ids::Mkt, ids::Good, bool, ids::Qty) {
  return 0;
}

Result<std::int64_t> lose_coin(const world::World&, state::State&, derived::Derived&,
                               ids::Holder, ids::Mkt, double share, ids::Good, double value) {
  // The coin lost is only counted against the house's books: nobody takes it yet.
  return js::round_wen(value * share);
}

ids::Qty lose_goods(const state::State&, ids::Holder, ids::Mkt, ids::Good, double share,
                    ids::Qty units) {
  if (units <= 0) return units;
  const std::int64_t loss =
      std::clamp<std::int64_t>(js::round_wen(static_cast<double>(units) * share), 0, units);
  return units - loss;
}

void steward_error(const world::World&, state::State&, ids::HouseIx, ids::Mkt, std::uint32_t) {}

}  // namespace sim::people::oversight
