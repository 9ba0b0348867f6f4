#include "occasions/convoy_landing.hpp"

namespace sim::occasions::convoy {

std::string before_landing(const world::World&, const state::State&, ids::HouseIx, std::size_t) {
  return "away";
}

Status landing(const world::World&, state::State&, derived::Derived&, ids::HouseIx, std::size_t,
               const std::string&) {
  return {};
}

}  // namespace sim::occasions::convoy
