#include "border/convoy_arrival.hpp"

namespace sim::border::visit {

bool returning(state::State&, ids::HouseIx, std::uint32_t) { return false; }

}  // namespace sim::border::visit

namespace sim::border::access {

Status arrive(const world::World&, state::State&, derived::Derived&, std::size_t, ids::HouseIx,
              std::size_t) {
  return {};
}

}  // namespace sim::border::access
