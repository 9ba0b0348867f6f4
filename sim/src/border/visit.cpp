#include "border/visit.hpp"

namespace sim::border::visit {

bool admitted(const state::State&, ids::HouseIx, std::uint32_t) { return false; }

std::optional<Route> Route::for_house(const world::World&, const state::State&, ids::HouseIx) {
  return std::nullopt;
}

}  // namespace sim::border::visit
