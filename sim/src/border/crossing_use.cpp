#include "border/crossing_use.hpp"

#include "border/access_rec.hpp"
#include "house/convoy_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::border::access {

std::optional<ids::Edge> edge_of(const world::World& world, const Crossing& crossing) {
  for (std::size_t e = 0; e < world.routes.size(); ++e) {
    const world::Route& r = world.routes[e];
    if ((r.a == crossing.market && r.b == crossing.gate) ||
        (r.a == crossing.gate && r.b == crossing.market))
      return ids::Edge{static_cast<std::uint32_t>(e)};
  }
  return std::nullopt;
}

bool available(const world::World&, const state::State&, const Crossing&, ids::HouseIx) {
  return false;
}

bool can_carry(const world::World&, const Crossing&, const house::Convoy& convoy) {
  return convoy.units.boat <= 0 && convoy.units.ship <= 0;
}

}  // namespace sim::border::access
