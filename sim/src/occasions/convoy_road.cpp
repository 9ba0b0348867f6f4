#include "occasions/convoy_road.hpp"

namespace sim::occasions::convoy {

Status wreck(const world::World&, state::State&, derived::Derived&, ids::HouseIx, std::size_t,
             double, ids::Mkt) {
  return {};
}

Status reached(const world::World&, state::State&, derived::Derived&, ids::HouseIx, std::size_t,
               std::span<const ids::Mkt>) {
  return {};
}

Status reach(const world::World&, state::State&, derived::Derived&, ids::HouseIx, std::size_t) {
  return {};
}

}  // namespace sim::occasions::convoy
