#include "house/hidden.hpp"

#include "derived.hpp"
#include "house/orders.hpp"
#include "movement_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::convoys {

Result<std::uint8_t> hidden_office(const world::World&, state::State&, derived::Derived&,
                                   ids::HouseIx, std::size_t, const movement::Trip&, ids::Mkt,
                                   ids::Edge, std::span<const CargoLine>) {
  return kGoOn;
}

Result<bool> book_hidden(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                         std::size_t, ids::Mkt, ids::Edge, std::vector<CargoLine>&,
                         const orders::Penalty&, bool) {
  return false;
}

Status pay_hidden_crossing(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                           std::size_t, double, ids::Mkt, ids::Mkt, ids::Edge,
                           std::span<const CargoLine>, bool) {
  return {};
}

Status answer_hidden_transit(const world::World&, state::State&, derived::Derived&,
                             ids::HouseIx, std::uint32_t, std::int32_t, bool) {
  return {};
}

Status cross_held(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                  std::size_t, double, double, ids::Mkt, ids::Mkt) {
  return {};
}

Status land_from_abroad(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                        std::size_t, ids::Mkt) {
  return {};
}

}  // namespace sim::house::convoys
