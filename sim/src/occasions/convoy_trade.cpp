#include "occasions/convoy_trade.hpp"

namespace sim::occasions::convoy {

Status collect(const world::World&, state::State&, derived::Derived&, ids::HouseIx, ids::Mkt,
               std::int64_t) {
  return {};
}
Status buy(const world::World&, state::State&, derived::Derived&, ids::HouseIx, std::size_t,
           std::int64_t, ids::Mkt, ids::Good) {
  return {};
}
Status sale(const world::World&, state::State&, derived::Derived&, ids::HouseIx, std::size_t,
            ids::Mkt, ids::Good, std::int64_t, std::int64_t) {
  return {};
}

}  // namespace sim::occasions::convoy
